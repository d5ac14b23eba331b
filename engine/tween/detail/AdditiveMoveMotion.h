#pragma once
// AdditiveMoveMotion: moves a node by an offset in world space by adding, at each update, only the change of
// its own progress since the last one. Whatever else moves the node in the same frame (another additive move,
// a script, a following camera) keeps its effect: the writes add up instead of the last one winning.
//
// Internal to the tween module. Thread: the main thread only.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/detail/TweenMotion.h"

namespace Engine::Detail {

class AdditiveMoveMotion final : public TweenMotion {
public:
    AdditiveMoveMotion(Transform* transform, const Vector3& offset)
        : TweenMotion(TweenKey(transform)), transform_(transform), offset_(offset) {}

    void Capture() override {
        applied_ = Vector3::zero;
        MarkCaptured();
    }

    void Apply(float progress) override {
        const Vector3 now = offset_ * progress;
        transform_->SetPosition(transform_->position() + (now - applied_));
        applied_ = now;
    }

private:
    Ref<Transform> transform_;
    Vector3 offset_;
    Vector3 applied_;
};

} // namespace Engine::Detail
