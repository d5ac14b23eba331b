#pragma once
// BaseRewardVideoButton (namespace Gx::Gui): the offer button with its skip button (SingleRewardedVideoButton.h
// has the family). While the offer is enabled the skip button is armed and fades in after its delay
// (NoThanksButton.h); disabling the offer hides it at once. A click on it raises OnSkipButtonClick, then resets
// the offer.
//
// Thread: the main thread only.

#include "engine/core/Ref.h"
#include "game/ui/buttons/NoThanksButton.h"
#include "game/ui/buttons/SingleRewardedVideoButton.h"
#include "runtime/Event.h"
#include "runtime/Reflection.h"

namespace Gx::Gui {

class BaseRewardVideoButton : public SingleRewardedVideoButton {
public:
    BRINDLE_OBJECT(BaseRewardVideoButton)

    Runtime::Event<>& OnSkipButtonClick() noexcept { return onSkipButtonClick; }

    Engine::Ref<NoThanksButton> skipButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SkipButton_OnClick();

    Runtime::Event<> onSkipButtonClick;

    BRINDLE_DERIVED_FIELDS(BaseRewardVideoButton, SingleRewardedVideoButton, BRINDLE_FIELD(skipButton))
};
BRINDLE_TYPE(BaseRewardVideoButton, "Gx.Gui", "BaseRewardVideoButton", Bases<SingleRewardedVideoButton>);

} // namespace Gx::Gui
