#pragma once
// CancellableRewardVideoButton (namespace Gx::Gui): the offer button the screens hold (SingleRewardedVideoButton.h
// has the family). On top of the layers below: ResetButtonCondition also restores the look (video icon and
// counter shown with its label back at 9, waiting indicator hidden); every answer of the manager is passed on through
// OnRewardedVideoButtonShow(button, result) after the button has handled it; StopRewardRequest ends the waiting
// and leaves the look as it is until the next reset; SetEnabled switches the offer's UI button component.
//
// SetEnabled here is the offer's own (its UI button) and hides the component's Behaviour::SetEnabled, which stays
// reachable by naming it.
//
// Thread: the main thread only.

#include "game/ui/buttons/BaseRewardVideoButton.h"
#include "runtime/Event.h"
#include "runtime/Reflection.h"

#include <string>

namespace Gx::Gui {

class CancellableRewardVideoButton final : public BaseRewardVideoButton {
public:
    BRINDLE_OBJECT(CancellableRewardVideoButton)

    void ResetButtonCondition() override;
    void StopRewardRequest();
    void SetEnabled(bool isEnabled);
    const std::string& Placement() const noexcept { return placement; }

    Runtime::Event<CancellableRewardVideoButton&, AdActionResultType>& OnRewardedVideoButtonShow() noexcept {
        return onRewardedVideoButtonShow;
    }

protected:
    void OnRewardedVideoShow(AdActionResultType result) override;

private:
    Runtime::Event<CancellableRewardVideoButton&, AdActionResultType> onRewardedVideoButtonShow;

    BRINDLE_DERIVED_FIELDS(CancellableRewardVideoButton, BaseRewardVideoButton)
};
BRINDLE_TYPE(CancellableRewardVideoButton, "Gx.Gui", "CancellableRewardVideoButton", Bases<BaseRewardVideoButton>);

} // namespace Gx::Gui
