/*
 * Runs an offer as a two-state machine around isOffered: a request opens it and the first answer
 * closes it. The request handler resets the panel and picks one of two buttons. The button
 * handlers translate their outcome into a result and pass it to Answer, the single place that
 * raises it. Awake has to run first, since OnEnable subscribes through the event service fetched
 * there.
 */
#include "game/ui/screens/shooting/BossExtraTryRequestPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "framework/runtime/Services.h"
#include "game/services/ServicesHub.h"

#include <string>

BRINDLE_COMPONENT(Brindle::Gui::BossExtraTryRequestPanel);

namespace Brindle::Gui {

using Gx::Gui::CancellableRewardVideoButton;
using Modules::General::Abstraction::AdActionResultType;
using Modules::General::Abstraction::RewardedVideoShowingAdsState;
using Services::Events::BossExtraTryResult;
using Services::Events::BossExtraTryStatus;
using Services::Events::GameEvent;

void BossExtraTryRequestPanel::Awake() {
    gameEventService = Gx::Services::ServicesHub::Instance().GameEventService();
    if (Engine::CanvasGroup* panel = canvasGroup.Get()) {
        panel->gameObject()->SetActive(false);
    }
    if (CancellableRewardVideoButton* ads = adsButton.Get()) {
        ads->Initialize(std::string(AdPlacement));
    }
}

void BossExtraTryRequestPanel::OnEnable() {
    subscriptions.Add(gameEventService->GetBossEvents().ExtraTryRequested,
                      GameEvent<>::Handler(this, &BossExtraTryRequestPanel::BossEvents_OnExtraTryRequested));
    if (CancellableRewardVideoButton* ads = adsButton.Get()) {
        subscriptions.Add(ads->OnRewardedVideoButtonShow(),
                          Runtime::Event<CancellableRewardVideoButton&, AdActionResultType>::Handler(
                              this, &BossExtraTryRequestPanel::AdsButton_OnRewardedVideoButtonShow));
        subscriptions.Add(ads->OnSkipButtonClick(),
                          Runtime::Event<>::Handler(this, &BossExtraTryRequestPanel::AdsButton_OnSkipButtonClick));
    }
    // This listener is not held by the subscription set, so OnDisable has to remove it by hand
    // after clearing the set.
    if (Engine::Button* free = freeButton.Get()) {
        free->onClick.AddListener({this, &BossExtraTryRequestPanel::FreeButton_OnClick});
    }
}

void BossExtraTryRequestPanel::OnDisable() {
    subscriptions.Clear();
    if (Engine::Button* free = freeButton.Get()) {
        free->onClick.RemoveListener({this, &BossExtraTryRequestPanel::FreeButton_OnClick});
    }
}

void BossExtraTryRequestPanel::OnDestroy() {
    subscriptions.Clear();
    if (Engine::CanvasGroup* panel = canvasGroup.Get()) {
        Engine::Tweens::Kill(panel, false);
    }
}

void BossExtraTryRequestPanel::BossEvents_OnExtraTryRequested() {
    Engine::CanvasGroup* panel = canvasGroup.Get();
    if (panel == nullptr) {
        return;
    }
    // A request can arrive while the previous answer is still fading out. Without the kill, that
    // sequence would go on to deactivate the panel just shown here.
    Engine::Tweens::Kill(panel, false);
    // Alpha is zeroed before the object is activated, so the panel cannot flash at its earlier
    // alpha.
    panel->alpha = 0.0F;
    panel->gameObject()->SetActive(true);
    // Without a manager the state falls back to None, so rewarded is false and the free button is
    // shown: the offer can still be accepted.
    const auto manager = Modules::General::Services::AdvertisingManager();
    const RewardedVideoShowingAdsState state =
        manager != nullptr ? manager->GetPlacementSettings(std::string(AdPlacement)).showAdsState
                           : RewardedVideoShowingAdsState::None;
    const bool rewarded = state == RewardedVideoShowingAdsState::Rewarded;
    if (CancellableRewardVideoButton* ads = adsButton.Get()) {
        ads->gameObject()->SetActive(rewarded);
        // Answer disables both buttons, so each offer enables both again, including the one that
        // stays hidden.
        ads->SetEnabled(true);
    }
    if (Engine::Button* free = freeButton.Get()) {
        free->gameObject()->SetActive(!rewarded);
        free->SetEnabled(true);
    }
    // Set before the fade-in starts, so a click during its 0.5 s already counts as an answer.
    isOffered = true;
    Engine::Tweens::Fade(panel, 1.0F, FadeDuration).SetId(panel);
}

void BossExtraTryRequestPanel::AdsButton_OnRewardedVideoButtonShow(CancellableRewardVideoButton& /*button*/,
                                                                   AdActionResultType result) {
    if (result == AdActionResultType::Success) {
        Answer({RewardedVideoShowingAdsState::Rewarded, BossExtraTryStatus::Approved, std::string(AdPlacement)});
    } else if (result == AdActionResultType::Skip) {
        // These are the same values that the skip button sends, so a listener cannot tell a video
        // closed early from a declined offer.
        Answer({RewardedVideoShowingAdsState::None, BossExtraTryStatus::Skipped, std::nullopt});
    }
}

void BossExtraTryRequestPanel::AdsButton_OnSkipButtonClick() {
    if (CancellableRewardVideoButton* ads = adsButton.Get()) {
        // The pending request is stopped before the answer closes the offer and disables the
        // button.
        ads->StopRewardRequest();
    }
    Answer({RewardedVideoShowingAdsState::None, BossExtraTryStatus::Skipped, std::nullopt});
}

void BossExtraTryRequestPanel::FreeButton_OnClick() {
    // Approved as with a watched video, but the FreeReward state and the empty placement tell
    // listeners that no ad was shown.
    Answer({RewardedVideoShowingAdsState::FreeReward, BossExtraTryStatus::Approved, std::nullopt});
}

void BossExtraTryRequestPanel::Answer(const BossExtraTryResult& result) {
    // One answer per offer: a click or a late result while the panel fades out is not a second answer.
    if (!isOffered) {
        return;
    }
    // Cleared before the answer is raised, so a listener that leads back into Answer is turned
    // away by the check above.
    isOffered = false;
    if (CancellableRewardVideoButton* ads = adsButton.Get()) {
        ads->SetEnabled(false);
    }
    if (Engine::Button* free = freeButton.Get()) {
        free->SetEnabled(false);
    }
    // Raised before the panel is looked up, so the answer goes out even when canvasGroup is empty.
    gameEventService->GetBossEvents().RespondOnExtraTry(result);
    Engine::CanvasGroup* panel = canvasGroup.Get();
    if (panel == nullptr) {
        return;
    }
    // An answer given within the first 0.5 s finds the fade-in still running, and both fades would
    // write the same alpha.
    Engine::Tweens::Kill(panel, false);
    const Engine::Ref<Engine::CanvasGroup> group(panel);
    // The sequence holds the deactivation back until the fade has ended. Since both share the
    // panel's id, a new request or OnDestroy stops them together.
    Engine::Sequence fade = Engine::Tweens::CreateSequence();
    fade.SetId(panel);
    fade.Append(Engine::Tweens::Fade(panel, 0.0F, FadeDuration));
    fade.AppendCallback([group] {
        if (Engine::CanvasGroup* hidden = group.Get()) {
            hidden->gameObject()->SetActive(false);
        }
    });
}

} // namespace Brindle::Gui
