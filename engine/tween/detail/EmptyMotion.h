#pragma once
// EmptyMotion: a tween that only takes time (a delayed call): it animates nothing and is always alive.
//
// Internal to the tween module. Thread: the main thread only.

#include "engine/tween/detail/TweenMotion.h"

namespace Engine::Detail {

class EmptyMotion final : public TweenMotion {
public:
    EmptyMotion() = default;
    void Capture() override { MarkCaptured(); }
    void Apply(float /*progress*/) override {}
};

} // namespace Engine::Detail
