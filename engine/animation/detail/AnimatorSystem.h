#pragma once
// AnimatorSystem: the enabled animators of the running loop, moved in the frame's Animators phase (Loop.h) in the
// order they were enabled, each move inside the engine's guard with the animator as context. Animators join it
// when enabled and leave when disabled; the list stays safe to walk while a move enables, disables or destroys
// animators (a left place is emptied and skipped, and the places close up only between walks).
//
// One system exists per Loop, made by the first animator enabled; the loop's hook owns it.
//
// Internal to the animation module. Thread: the main thread only.

#include <cstddef>
#include <vector>

namespace Engine {

class Animator;

namespace Detail {

class AnimatorSystem {
public:
    AnimatorSystem() = default;
    ~AnimatorSystem();
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    // The system of the running loop, made on first use; Runtime::InvalidOperationError without a loop.
    static AnimatorSystem& Current();
    // The system of the running loop if it has one.
    static AnimatorSystem* TryCurrent() noexcept;

    void Add(Animator& animator);
    void Remove(Animator& animator) noexcept;
    void Update();

private:
    void Compact() noexcept;

    std::vector<Animator*> animators_;
    std::size_t holes_ = 0;
    int walking_ = 0;
};

} // namespace Detail
} // namespace Engine
