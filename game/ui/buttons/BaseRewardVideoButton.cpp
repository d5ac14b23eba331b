/*
 * Adds a skip button to the rewarded offer, arming and showing it on enable and undoing both on
 * disable, each time after the base class has done its part.
 */
#include "game/ui/buttons/BaseRewardVideoButton.h"

#include "engine/assets/ComponentRegistry.h"

BRINDLE_COMPONENT(Gx::Gui::BaseRewardVideoButton);

namespace Gx::Gui {

void BaseRewardVideoButton::OnEnable() {
    SingleRewardedVideoButton::OnEnable();
    if (NoThanksButton* skip = skipButton.Get()) {
        skip->AddListener({this, &BaseRewardVideoButton::SkipButton_OnClick});
        skip->SetVisible(true);
    }
}

void BaseRewardVideoButton::OnDisable() {
    SingleRewardedVideoButton::OnDisable();
    if (NoThanksButton* skip = skipButton.Get()) {
        skip->RemoveListener({this, &BaseRewardVideoButton::SkipButton_OnClick});
        skip->SetVisible(false);
    }
}

void BaseRewardVideoButton::SkipButton_OnClick() {
    // The event is raised before the reset, so listeners run before this click resets the offer.
    onSkipButtonClick.Invoke();
    ResetButtonCondition();
}

} // namespace Gx::Gui
