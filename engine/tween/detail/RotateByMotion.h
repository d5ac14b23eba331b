#pragma once
// RotateByMotion: turns a node from the rotation it has when the motion begins by Euler angles, the whole way
// (a turn of 360 degrees goes once around): about the node's own axes on its local rotation (Space::Self), or
// about the world axes on its world rotation (Space::World).
//
// Internal to the tween module. Thread: the main thread only.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/detail/TweenMotion.h"

namespace Engine::Detail {

class RotateByMotion final : public TweenMotion {
public:
    RotateByMotion(Transform* transform, const Vector3& eulerOffset, Space space)
        : TweenMotion(TweenKey(transform)), transform_(transform), offset_(eulerOffset), space_(space) {}

    void Capture() override {
        if (captured()) {
            return;
        }
        start_ = space_ == Space::Self ? transform_->localRotation() : transform_->rotation();
        MarkCaptured();
    }

    void Apply(float progress) override {
        const Quaternion turn = Quaternion::Euler(offset_ * progress);
        if (space_ == Space::Self) {
            transform_->SetLocalRotation(start_ * turn);
        } else {
            transform_->SetRotation(turn * start_);
        }
    }

private:
    Ref<Transform> transform_;
    Vector3 offset_;
    Space space_;
    Quaternion start_;
};

} // namespace Engine::Detail
