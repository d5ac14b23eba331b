/*
 * Keeps the list of animators that the loop's Animators phase steps once per frame. Each listed
 * animator stores its own index in systemSlot_, so removal needs no search. Removal leaves a null
 * hole, which keeps indices steady during a walk; Compact closes the holes later and renumbers the
 * slots.
 */
#include "engine/animation/detail/AnimatorSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Guard.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/detail/PerLoop.h"
#include "runtime/ScopeExit.h"

#include <memory>

namespace Engine::Detail {
AnimatorSystem::~AnimatorSystem() {
    for (Animator* animator : animators_) {
        if (animator != nullptr) {
            animator->systemSlot_ = -1;
        }
    }
    PerLoop<AnimatorSystem>::Forget(this);
}

AnimatorSystem& AnimatorSystem::Current() {
    return PerLoop<AnimatorSystem>::Current("Animators need a running engine loop: create an Engine::Loop first.",
                                            [](Loop& loop, const std::shared_ptr<AnimatorSystem>& made) {
                                                // The hook's copy of the shared pointer keeps the
                                                // system alive for as long as the hook exists.
                                                loop.AddHook(FramePhase::Animators, "Animators",
                                                             [made] { made->Update(); });
                                            });
}

AnimatorSystem* AnimatorSystem::TryCurrent() noexcept {
    return PerLoop<AnimatorSystem>::TryCurrent();
}

void AnimatorSystem::Add(Animator& animator) {
    if (animator.systemSlot_ >= 0) {
        return;
    }
    animator.systemSlot_ = static_cast<int>(animators_.size());
    animators_.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) noexcept {
    const int slot = animator.systemSlot_;
    // The pointer comparison keeps a slot number that does not belong to this list from clearing
    // another animator's entry.
    if (slot < 0 || static_cast<std::size_t>(slot) >= animators_.size() ||
        animators_[static_cast<std::size_t>(slot)] != &animator) {
        return;
    }
    animators_[static_cast<std::size_t>(slot)] = nullptr;
    animator.systemSlot_ = -1;
    ++holes_;
    Compact();
}

void AnimatorSystem::Update() {
    // A count rather than a flag, so a nested walk ending does not let Compact shift entries under
    // the outer one.
    ++walking_;
    const Runtime::ScopeExit walked([this] {
        --walking_;
        Compact();
    });
    const float deltaTime = Time::deltaTime();
    // Animators enabled during the walk are appended and move from the next frame on.
    const std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read afresh by index, since a handler may null this entry or grow the vector.
        if (Animator* animator = animators_[i]) {
            Guard::Call(animator, [animator, deltaTime] { animator->Step(deltaTime); });
        }
    }
}

void AnimatorSystem::Compact() noexcept {
    // Waits until more than half the entries are holes: of 4 entries, 2 holes stay (4 <= 4), while
    // 3 holes shrink the list to 1.
    if (walking_ > 0 || holes_ * 2 <= animators_.size()) {
        return;
    }
    std::size_t kept = 0;
    for (Animator* animator : animators_) {
        if (animator != nullptr) {
            animator->systemSlot_ = static_cast<int>(kept);
            animators_[kept++] = animator;
        }
    }
    animators_.resize(kept);
    holes_ = 0;
}

} // namespace Engine::Detail
