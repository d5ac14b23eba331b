/*
 * Animates a button's scale through three kinds of tween: a press step, a release step and an idle
 * loop. Pointer events go to PlayStep, which ends the running tweens before starting its own; flag
 * changes, enabling and a finished release step go to EvaluateIdle, which starts, keeps or ends
 * the loop. currentState tells both which motion owns the scale.
 */
#include "game/ui/buttons/ButtonScaleBehaviour.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

BRINDLE_COMPONENT(ButtonScaleBehaviour);

void ButtonScaleBehaviour::Awake() {
    button = Engine::Ref<Engine::Button>(GetComponent<Engine::Button>());
    if (!button) {
        SetEnabled(false);
        return;
    }
    lastInteractableCheck = button->interactable();
}

void ButtonScaleBehaviour::OnEnable() {
    EvaluateIdle();
}

void ButtonScaleBehaviour::Update() {
    // The flag is polled each frame; EvaluateIdle stores the new value, so one flip leads to one
    // evaluation and not one per frame.
    if (const Engine::Button* target = button.Get();
        target != nullptr && target->interactable() != lastInteractableCheck) {
        EvaluateIdle();
    }
}

void ButtonScaleBehaviour::OnDisable() {
    CompleteButtonTweens();
    currentState = ButtonScaleState::None;
}

void ButtonScaleBehaviour::OnDestroy() {
    CompleteButtonTweens();
}

void ButtonScaleBehaviour::SetIsEnabled(bool value) {
    if (value == isEnabled) {
        return;
    }
    isEnabled = value;
    EvaluateIdle();
}

void ButtonScaleBehaviour::SetIsIdleBlocked(bool value) {
    if (value == isIdleBlocked) {
        return;
    }
    isIdleBlocked = value;
    EvaluateIdle();
}

bool ButtonScaleBehaviour::InteractionActive() const {
    const Engine::Button* target = button.Get();
    return target != nullptr && isEnabled && (target->interactable() || !disableIfNotInteractable);
}

void ButtonScaleBehaviour::EvaluateIdle() {
    const Engine::Button* target = button.Get();
    // Stored before the early returns below, otherwise a flip during a press step would make
    // Update evaluate again in every frame.
    if (target != nullptr) {
        lastInteractableCheck = target->interactable();
    }
    if (IsPressAnimating()) {
        return;
    }
    if (InteractionActive() && enableIdleAnimation && !isIdleBlocked) {
        StartIdle();
        return;
    }
    // The tweens are left alone only when the behaviour is on, does not ask for an interactable
    // button and is not blocked; given the check above, that means enableIdleAnimation is off.
    if (target != nullptr && !(isEnabled && !disableIfNotInteractable && !isIdleBlocked)) {
        CompleteButtonTweens();
        currentState = ButtonScaleState::None;
    }
}

void ButtonScaleBehaviour::StartIdle() {
    // One breathing loop at a time: a second evaluation while it runs leaves it alone instead of stacking a
    // second endless loop on the same transform.
    if (currentState == ButtonScaleState::AnimatingIdle && idleSequence.IsActive()) {
        return;
    }
    // Not checked for null: EvaluateIdle gets here only when InteractionActive has found the
    // button.
    Engine::Button* target = button.Get();
    Engine::Transform* node = target->transform();
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    sequence.SetTarget(target);
    if (scaleUpIdleData != nullptr) {
        sequence.Append(Engine::Tweens::Scale(node, scaleUpIdleData->scale, scaleUpIdleData->duration)
                            .SetEase(scaleUpIdleData->ease)
                            .SetTarget(target));
    }
    if (scaleDownIdleData != nullptr) {
        sequence.Append(Engine::Tweens::Scale(node, scaleDownIdleData->scale, scaleDownIdleData->duration)
                            .SetEase(scaleDownIdleData->ease)
                            .SetTarget(target));
    }
    // Only a sequence with some length is looped. Steps of 0.5 and 0.5 seconds repeat every
    // second; with both data missing the duration is 0 and no endless loop is set.
    if (sequence.Duration(false) > 0.0F) {
        sequence.SetLoops(-1, Engine::LoopType::Restart);
    }
    idleSequence = sequence;
    currentState = ButtonScaleState::AnimatingIdle;
}

void ButtonScaleBehaviour::CompleteButtonTweens() {
    // A release step completed here must not start the breathing from its end: the caller decides what runs next.
    completingTweens = true;
    if (const Engine::Button* target = button.Get()) {
        // With true, the tweens are completed as they are killed, so a cut-off step ends at its
        // target scale.
        Engine::Tweens::Kill(target, true);
    }
    completingTweens = false;
    idleSequence = Engine::Sequence();
}

void ButtonScaleBehaviour::PlayStep(const std::shared_ptr<ScaleData>& data, ButtonScaleState state, bool resumeIdle) {
    // Must come before the new state is set: completing an old step runs its callback, which puts
    // currentState back to None.
    CompleteButtonTweens();
    // Clears a leftover AnimatingIdle as well, so a step without data or interaction does not
    // leave the state of a killed loop.
    currentState = ButtonScaleState::None;
    if (data == nullptr || !InteractionActive()) {
        return;
    }
    Engine::Button* target = button.Get();
    currentState = state;
    Engine::Tweens::Scale(transform(), data->scale, data->duration)
        .SetEase(data->ease)
        .SetTarget(target)
        .OnComplete([this, resumeIdle] {
            currentState = ButtonScaleState::None;
            if (resumeIdle && !completingTweens) {
                EvaluateIdle();
            }
        });
}

void ButtonScaleBehaviour::OnPointerDown(Engine::PointerEventData& /*eventData*/) {
    PlayStep(pointerDownScaleData, ButtonScaleState::AnimatingPointerDown, false);
}

void ButtonScaleBehaviour::OnPointerUp(Engine::PointerEventData& /*eventData*/) {
    PlayStep(pointerUpScaleData, ButtonScaleState::AnimatingPointerUp, true);
}

void ButtonScaleBehaviour::OnPointerExit(Engine::PointerEventData& eventData) {
    OnPointerUp(eventData);
}
