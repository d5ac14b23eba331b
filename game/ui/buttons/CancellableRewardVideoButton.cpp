/*
 * Adds the look, the stop and the outgoing event to the waiting logic of the layers below, whose
 * state it shares.
 */
#include "game/ui/buttons/CancellableRewardVideoButton.h"

#include "engine/assets/ComponentRegistry.h"

BRINDLE_COMPONENT(Gx::Gui::CancellableRewardVideoButton);

namespace Gx::Gui {

void CancellableRewardVideoButton::ResetButtonCondition() {
    // Runs first because RefreshCounterLabel below prints the counter value that this call resets.
    BaseRewardVideoButton::ResetButtonCondition();
    if (Engine::GameObject* icon = videoImageComponent.Get()) {
        icon->SetActive(true);
    }
    if (Engine::Text* label = counter.Get()) {
        // RefreshCounterLabel switches the label's object off once the countdown is below 0 and
        // does not switch it on again.
        label->gameObject()->SetActive(true);
    }
    // The label shows the counter it is reset to, not the last second of an earlier wait.
    RefreshCounterLabel();
    if (Engine::GameObject* loader = advertisingLoaderComponent.Get()) {
        loader->SetActive(false);
    }
}

void CancellableRewardVideoButton::StopRewardRequest() {
    isTimerStarted = false;
}

void CancellableRewardVideoButton::SetEnabled(bool isEnabled) {
    if (Engine::Button* button = rewardButton.Get()) {
        button->SetEnabled(isEnabled);
    }
}

void CancellableRewardVideoButton::OnRewardedVideoShow(AdActionResultType result) {
    // Handled before it is passed on, so listeners see the button's state after the answer.
    BaseRewardVideoButton::OnRewardedVideoShow(result);
    onRewardedVideoButtonShow.Invoke(*this, result);
}

} // namespace Gx::Gui
