#pragma once
// AdditiveRotateMotion: turns a node by Euler angles about the world axes, adding at each update only the turn
// of its own progress since the last one, so that it composes with every other turn of the node in the frame.
//
// Internal to the tween module. Thread: the main thread only.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/detail/TweenMotion.h"

namespace Engine::Detail {

class AdditiveRotateMotion final : public TweenMotion {
public:
    AdditiveRotateMotion(Transform* transform, const Vector3& eulerOffset)
        : TweenMotion(TweenKey(transform)), transform_(transform), offset_(eulerOffset) {}

    void Capture() override {
        applied_ = Quaternion::identity;
        MarkCaptured();
    }

    void Apply(float progress) override {
        const Quaternion now = Quaternion::Euler(offset_ * progress);
        const Quaternion change = now * Quaternion::Inverse(applied_);
        transform_->SetRotation(change * transform_->rotation());
        applied_ = now;
    }

private:
    Ref<Transform> transform_;
    Vector3 offset_;
    Quaternion applied_;
};

} // namespace Engine::Detail
