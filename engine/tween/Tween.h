#pragma once
// Tween: the handle of one tween (a motion, a value, a delayed call) or, converted, of a sequence. Made by the
// functions of Tweens (Tweens.h); an empty handle names no tween. See TweenHandle.h for the settings.
//
// Thread: the main thread only.

#include "engine/tween/TweenHandle.h"

#include <utility>

namespace Engine {

class Sequence;

class Tween : public TweenHandle<Tween> {
public:
    Tween() noexcept = default;

private:
    friend class Tweens;
    friend class Sequence;
    Tween(Detail::TweenNode* node, std::uint32_t generation) noexcept : TweenHandle(node, generation) {}
};

} // namespace Engine
