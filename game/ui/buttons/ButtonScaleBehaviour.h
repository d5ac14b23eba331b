#pragma once
// ButtonScaleBehaviour: the scale motion of a UI button (on the button's object): a step down when pressed, a
// step back when released, and, while the button rests, an endless breathing between two scales.
//
// - Pointer down: the button's tweens are completed and killed; with `pointerDownScaleData` and the interaction
//   active (InteractionActive), the object scales to its step (state AnimatingPointerDown, None when it ends).
// - Pointer up, and OnPointerExit where a template binds it: the same with `pointerUpScaleData` (state
//   AnimatingPointerUp); when that step ends the idle breathing is evaluated again, so it resumes.
// - Idle evaluation (when enabled, when IsEnabled or IsIdleBlocked changes, in every frame in which the button's
//   interactable flag differs from the one last seen, and after a release step): with the interaction active,
//   `enableIdleAnimation`, the idle not blocked and no press or release step running, the breathing runs
//   (up to `scaleUpIdleData`, down to `scaleDownIdleData`, again and again; state AnimatingIdle). A breathing
//   that already runs is kept as it is: only one loop ever runs on a button, however often the evaluation comes
//   (enabling the button again, flipping its flags). Otherwise, with no step running and unless the behaviour is
//   on with `disableIfNotInteractable` off and the idle not blocked, the button's tweens are completed and
//   killed (state None).
// - Disable and destroy complete and kill the button's tweens; a release step ended that way (or by a new press)
//   does not start the breathing from its end, so a press never leaves a loop running beneath its own step. A missing
//   ScaleData skips its step; without a button on its object the behaviour switches itself off when it wakes.
// Every tween of the behaviour has the button as its target, so Tweens::Kill(button) reaches them all.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UiFwd.h"
#include "engine/ui/events/EventHandlers.h"
#include "game/ui/buttons/ScaleData.h"
#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"

#include <memory>

class ButtonScaleBehaviour final : public Engine::Behaviour,
                                   public Engine::IPointerDownHandler,
                                   public Engine::IPointerUpHandler {
public:
    BRINDLE_OBJECT(ButtonScaleBehaviour)

    enum class ButtonScaleState { None = 0, AnimatingPointerDown = 1, AnimatingPointerUp = 2, AnimatingIdle = 3 };

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    // Behaves as the pointer going up; called only where a template binds it.
    void OnPointerExit(Engine::PointerEventData& eventData);

    bool IsEnabled() const noexcept { return isEnabled; }
    void SetIsEnabled(bool value);
    bool IsIdleBlocked() const noexcept { return isIdleBlocked; }
    void SetIsIdleBlocked(bool value);

    ButtonScaleState CurrentState() const noexcept { return currentState; }
    // The button exists, the behaviour is on, and the button is interactable or that is not asked for.
    bool InteractionActive() const;

    std::shared_ptr<ScaleData> pointerDownScaleData;
    std::shared_ptr<ScaleData> pointerUpScaleData;
    std::shared_ptr<ScaleData> scaleUpIdleData;
    std::shared_ptr<ScaleData> scaleDownIdleData;
    bool enableIdleAnimation = false;
    bool disableIfNotInteractable = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool IsPressAnimating() const noexcept {
        return currentState == ButtonScaleState::AnimatingPointerDown ||
               currentState == ButtonScaleState::AnimatingPointerUp;
    }
    void EvaluateIdle();
    void StartIdle();
    void CompleteButtonTweens();
    void PlayStep(const std::shared_ptr<ScaleData>& data, ButtonScaleState state, bool resumeIdle);

    Engine::Ref<Engine::Button> button;
    bool isEnabled = true;
    bool isIdleBlocked = false;
    bool lastInteractableCheck = false;
    ButtonScaleState currentState = ButtonScaleState::None;
    Engine::Sequence idleSequence;
    bool completingTweens = false;

    BRINDLE_FIELDS(ButtonScaleBehaviour, BRINDLE_FIELD(pointerDownScaleData), BRINDLE_FIELD(pointerUpScaleData),
                   BRINDLE_FIELD(scaleUpIdleData), BRINDLE_FIELD(scaleDownIdleData), BRINDLE_FIELD(enableIdleAnimation),
                   BRINDLE_FIELD(disableIfNotInteractable), BRINDLE_FIELD(isEnabled), BRINDLE_FIELD(isIdleBlocked))
};
BRINDLE_TYPE(ButtonScaleBehaviour, "", "ButtonScaleBehaviour", Bases<Engine::Behaviour>);
BRINDLE_NESTED_ENUM(ButtonScaleBehaviour::ButtonScaleState, ButtonScaleBehaviour, "ButtonScaleState", None,
                    AnimatingPointerDown, AnimatingPointerUp, AnimatingIdle);
