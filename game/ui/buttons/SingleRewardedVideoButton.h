#pragma once
// The rewarded-video offer buttons (namespace Gx::Gui): every offer of the game to watch an ad for a reward
// goes through one of them. Three layers, each deriving from the one before: SingleRewardedVideoButton (this
// file: the request, the waiting with its countdown, the handling of each answer), BaseRewardVideoButton (the
// skip button) and CancellableRewardVideoButton (the look restored on a reset, every answer passed on, the stop),
// which is what the screens hold. The owner gives the placement (Initialize) and decides what an answer pays.
//
// Asking. A click on `rewardButton` (heard while enabled) asks the advertising manager of the service locator
// for a rewarded video of the placement; before the manager has registered a click does nothing. The manager
// answers NoInternet or NotAvailable within the call, a shown video later with Success, Skip or Error.
// Answers:
// - Error, NotAvailable: the button waits for a video (video icon hidden, waiting indicator shown, countdown
//   running); an answer that comes while it already waits only sets the counter to the whole seconds left.
// - Success, Skip: ResetButtonCondition.
// - NoInternet: ResetButtonCondition, then the no-internet pop-up through the screen service.
// Waiting. In every frame while waiting and enabled: when the manager says a video is available for the
// placement, the waiting stops and the video is asked for as by a click, so it starts by itself; then the
// counter takes the whole seconds left when they fell below it, and the time left shrinks by the frame's time.
// The counter shows 9 for the first second, ..., 0 in the tenth, and its label is switched off after ten
// seconds; the waiting goes on until a video is shown, the offer is reset, or StopRewardRequest.
// ResetButtonCondition (this layer): not waiting, counter 9, 10 seconds left.
//
// An answer that comes after the button is gone is dropped: the request holds the button by a weak handle.
//
// Thread: the main thread only; the manager answers on the main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/runtime/abstraction/AdModule.h"
#include "framework/runtime/abstraction/IAdvertisingManager.h"
#include "game/services/screens/IScreenService.h"
#include "runtime/Reflection.h"

#include <memory>
#include <string>

namespace Gx::Gui {

class SingleRewardedVideoButton : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(SingleRewardedVideoButton)
    using AdActionResultType = Modules::General::Abstraction::AdActionResultType;

    static constexpr float ButtonTimerValue = 10.0F;
    static constexpr int ButtonLabelCounterValue = 9;

    // Sets the placement, then ResetButtonCondition.
    virtual void Initialize(const std::string& placementName);
    virtual void ResetButtonCondition();

    bool IsTimerStarted() const noexcept { return isTimerStarted; }
    int CurrentCounterValue() const noexcept { return currentCounterValue; }
    float RemainingTime() const noexcept { return remainingTime; }

    Engine::Ref<Engine::Button> rewardButton;
    Engine::Ref<Engine::GameObject> videoImageComponent;
    Engine::Ref<Engine::GameObject> advertisingLoaderComponent;
    Engine::Ref<Engine::Text> counter;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    virtual void OnRewardedVideoShow(AdActionResultType result);

    // The manager of the service locator, kept once found; none before it has registered.
    Modules::General::Abstraction::IAdvertisingManager* AdvertisingManager();
    void RequestVideo();
    void RefreshCounterLabel();

    bool isTimerStarted = false;
    int currentCounterValue = ButtonLabelCounterValue;
    float remainingTime = ButtonTimerValue;
    std::string placement;

private:
    void RewardButton_OnClick();
    void StartTimer();

    std::shared_ptr<Modules::General::Abstraction::IAdvertisingManager> advertisingManager;
    std::shared_ptr<Services::IScreenService> screenService;

    BRINDLE_FIELDS(SingleRewardedVideoButton, BRINDLE_FIELD(rewardButton), BRINDLE_FIELD(videoImageComponent),
                   BRINDLE_FIELD(advertisingLoaderComponent), BRINDLE_FIELD(counter))
};
BRINDLE_TYPE(SingleRewardedVideoButton, "Gx.Gui", "SingleRewardedVideoButton", Bases<Engine::Behaviour>);

} // namespace Gx::Gui
