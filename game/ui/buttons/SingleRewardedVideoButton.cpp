/*
 * Requests a rewarded video on a click and, when none can be shown, waits and asks again by
 * itself. Clicks and the retry in Update both go through RequestVideo, and its answer comes back
 * to OnRewardedVideoShow, which either starts the waiting or resets the offer. `isTimerStarted`,
 * `remainingTime` and `currentCounterValue` carry the waiting between frames. Initialize has to
 * set the placement before a request makes sense.
 */
#include "game/ui/buttons/SingleRewardedVideoButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "framework/runtime/Services.h"
#include "game/services/ServicesHub.h"

#include <cmath>
#include <string>

BRINDLE_COMPONENT(Gx::Gui::SingleRewardedVideoButton);

namespace Gx::Gui {

using Modules::General::Abstraction::AdModule;

void SingleRewardedVideoButton::Awake() {
    screenService = Gx::Services::ServicesHub::Instance().ScreenService();
}

void SingleRewardedVideoButton::Initialize(const std::string& placementName) {
    placement = placementName;
    // Virtual, so a derived button also restores its own part here.
    ResetButtonCondition();
}

void SingleRewardedVideoButton::ResetButtonCondition() {
    isTimerStarted = false;
    currentCounterValue = ButtonLabelCounterValue;
    remainingTime = ButtonTimerValue;
}

void SingleRewardedVideoButton::OnEnable() {
    if (Engine::Button* button = rewardButton.Get()) {
        button->onClick.AddListener({this, &SingleRewardedVideoButton::RewardButton_OnClick});
    }
}

void SingleRewardedVideoButton::OnDisable() {
    if (Engine::Button* button = rewardButton.Get()) {
        button->onClick.RemoveListener({this, &SingleRewardedVideoButton::RewardButton_OnClick});
    }
}

Modules::General::Abstraction::IAdvertisingManager* SingleRewardedVideoButton::AdvertisingManager() {
    if (advertisingManager == nullptr) {
        // Looked up again on each call until the manager has registered, then kept.
        advertisingManager = Modules::General::Services::AdvertisingManager();
    }
    return advertisingManager.get();
}

void SingleRewardedVideoButton::RewardButton_OnClick() {
    if (AdvertisingManager() == nullptr) {
        return;
    }
    RequestVideo();
}

void SingleRewardedVideoButton::RequestVideo() {
    // Callers check AdvertisingManager() first, because the pointer is used here without a test.
    Modules::General::Abstraction::IAdvertisingManager* manager = AdvertisingManager();
    // Cleared before the call, since the answer may arrive inside it: a NotAvailable then finds
    // the flag false and starts the waiting anew, while a clear after the call would undo that
    // start.
    isTimerStarted = false;
    const Engine::Ref<SingleRewardedVideoButton> self(this);
    manager->TryShowAdByModule(
        AdModule::RewardedVideo, placement,
        Modules::General::Abstraction::IAdvertisingManager::AdResultCallback([self](AdActionResultType result) {
            if (SingleRewardedVideoButton* button = self.Get()) {
                button->OnRewardedVideoShow(result);
            }
        }));
}

void SingleRewardedVideoButton::OnRewardedVideoShow(AdActionResultType result) {
    switch (result) {
    case AdActionResultType::Error:
    case AdActionResultType::NotAvailable:
        if (isTimerStarted) {
            currentCounterValue = static_cast<int>(std::floor(remainingTime));
        } else {
            // The time left is not reset here, so a retry that fails with 4.3 s left carries on
            // from 4.3 s. Only ResetButtonCondition gives back the full 10 s.
            StartTimer();
        }
        RefreshCounterLabel();
        break;
    case AdActionResultType::Success:
    case AdActionResultType::Skip:
        ResetButtonCondition();
        break;
    case AdActionResultType::NoInternet:
        ResetButtonCondition();
        if (screenService != nullptr) {
            screenService->ShowPopup(PopupType::NoInternet);
        }
        break;
    default:
        break;
    }
}

void SingleRewardedVideoButton::StartTimer() {
    if (Engine::GameObject* icon = videoImageComponent.Get()) {
        icon->SetActive(false);
    }
    if (Engine::GameObject* loader = advertisingLoaderComponent.Get()) {
        loader->SetActive(true);
    }
    isTimerStarted = true;
}

void SingleRewardedVideoButton::Update() {
    if (!isTimerStarted) {
        return;
    }
    Modules::General::Abstraction::IAdvertisingManager* manager = AdvertisingManager();
    if (manager != nullptr && manager->IsAdModuleByPlacementAvailable(AdModule::RewardedVideo, placement)) {
        RequestVideo();
    }
    // Floor and not a plain cast, which would round -0.5 to 0 and keep the 0 on screen for a
    // second more; floor gives -1, which hides the label.
    const int wholeSecondsLeft = static_cast<int>(std::floor(remainingTime));
    // At 10.0 s left the floor is 10, not below the counter's 9, so 9 stays. At 8.99 s it is 8,
    // and the label is rewritten; in between, no text is touched.
    if (wholeSecondsLeft < currentCounterValue) {
        currentCounterValue = wholeSecondsLeft;
        RefreshCounterLabel();
    }
    remainingTime -= Engine::Time::deltaTime();
}

void SingleRewardedVideoButton::RefreshCounterLabel() {
    Engine::Text* label = counter.Get();
    if (label == nullptr) {
        return;
    }
    if (currentCounterValue >= 0) {
        // Values below 0 are never printed; the first one hides the label, and later ones find it
        // already inactive.
        label->text = std::to_string(currentCounterValue);
    } else if (label->gameObject()->activeSelf()) {
        label->gameObject()->SetActive(false);
    }
}

} // namespace Gx::Gui
