/*
 * Runs one show or hide request at a time as a small state machine. Show and Hide both go through
 * Begin, which overwrites the state, callback and clock of any earlier request. The animation
 * events and the time-out in Update all finish through End.
 */
#include "game/services/screens/ScreenAnimations.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "runtime/Errors.h"

#include <utility>

BRINDLE_COMPONENT(Gx::Services::ScreenAnimations);
BRINDLE_ANIMATION_EVENT(Gx::Services::ScreenAnimations, Animator_OnShow_Internal);
BRINDLE_ANIMATION_EVENT(Gx::Services::ScreenAnimations, Animator_OnHide_Internal);

namespace Gx::Services {

namespace {
// The error kind's usual text, since the refusal has no message of its own.
constexpr const char* kInvalidStateText = "Operation is not valid due to the current state of the object.";
} // namespace

void ScreenAnimations::Show(Callback callback) {
    if (state == State::Showing) {
        throw Runtime::InvalidOperationError(kInvalidStateText);
    }
    Begin(State::Showing, showTrigger, std::move(callback));
}

void ScreenAnimations::Hide(Callback callback) {
    if (state == State::Hiding) {
        throw Runtime::InvalidOperationError(kInvalidStateText);
    }
    Begin(State::Hiding, hideTrigger, std::move(callback));
}

void ScreenAnimations::Begin(State next, const std::string& trigger, Callback callback) {
    state = next;
    actionCallback = std::move(callback);
    elapsed = 0.0F;
    timeout = kEndTimeoutMargin;
    if (Engine::Animator* animator = screenAnimator.Get()) {
        animator->SetTrigger(trigger);
        // Makes the controller act on the trigger now, so that the state info read next describes
        // the new clip rather than the previous one.
        animator->Update(0.0F);
        // A clip of 1.2 s gives 0.5 + 1.2 = 1.7 s.
        timeout += animator->GetCurrentAnimatorStateInfo().length;
    }
}

void ScreenAnimations::Animator_OnShow_Internal() {
    if (state == State::Showing) {
        End();
    }
}

void ScreenAnimations::Animator_OnHide_Internal() {
    if (state == State::Hiding) {
        End();
    }
}

void ScreenAnimations::Update() {
    if (state == State::None) {
        return;
    }
    elapsed += Engine::Time::deltaTime();
    if (elapsed >= timeout) {
        // The message reads the state, so it must be logged before End resets it.
        Engine::Debug::LogWarning("[ScreenAnimations] '" + gameObject()->name() + "': the " +
                                      (state == State::Showing ? std::string("show") : std::string("hide")) +
                                      " animation did not reach its end event within " + std::to_string(timeout) +
                                      " s; it ends now.",
                                  this);
        End();
    }
}

void ScreenAnimations::End() {
    // The callback is taken out and the state reset before the call, so the callback may itself
    // start a new Show or Hide. Clearing them afterwards would wipe out that new request.
    Callback callback = std::exchange(actionCallback, nullptr);
    state = State::None;
    if (callback) {
        callback(*this);
    }
}

std::vector<std::string> ScreenAnimations::GetTriggers() const {
    std::vector<std::string> names;
    const Engine::Animator* animator = screenAnimator.Get();
    // Covers both a missing animator and one without a controller.
    if (animator == nullptr || animator->controller == nullptr) {
        return names;
    }
    for (const Engine::AnimatorParameter& parameter : animator->controller->parameters) {
        if (parameter.type == Engine::AnimatorParameterType::Trigger) {
            names.push_back(parameter.name);
        }
    }
    return names;
}

} // namespace Gx::Services
