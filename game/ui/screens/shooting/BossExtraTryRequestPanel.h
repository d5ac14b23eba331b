#pragma once
// BossExtraTryRequestPanel: the boss level's one extra-try offer, shown when the grindables ran out while the boss
// stands. The component sits on the screen's bossExtraTryPanel object and its panel (canvasGroup) on a child, so
// hiding the panel leaves the component listening.
//
// - Awake: takes the event hub, hides the panel's object and gives the ads button the placement "boss_extra_try".
// - While enabled it hears BossEvents::ExtraTryRequested, the ads button's answers and skip click, and the free
//   button's click.
// - ExtraTryRequested: the panel's object shows at alpha 0; the placement's show state (the advertising manager's
//   GetPlacementSettings) picks the button: the ads button exactly when it is Rewarded, the free button otherwise;
//   the panel fades to 1 in FadeDuration (id: the panel).
// - Answers (BossEvents::RespondOnExtraTry): a video that ends with Success answers {Rewarded, Approved,
//   "boss_extra_try"}; a video closed early (Skip) answers {None, Skipped, none}; the other results answer
//   nothing and leave the offer open, the button handling them; the skip button stops the ads button's pending
//   request and answers {None, Skipped, none}; the free button answers {FreeReward, Approved, none}.
// - Answering switches both buttons off, then raises the answer, then fades the panel out in FadeDuration and
//   hides its object (id: the panel). An offer answers once: any later click or result is ignored until the next
//   ExtraTryRequested.
// - OnDestroy kills the panel's tweens.
//
// Content fields: "canvasGroup", "adsButton", "freeButton".
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/services/events/BossExtraTryResult.h"
#include "game/services/events/IGameEventService.h"
#include "game/ui/buttons/CancellableRewardVideoButton.h"
#include "runtime/Reflection.h"
#include "runtime/SubscriptionSet.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string_view>

namespace Brindle::Gui {

class BossExtraTryRequestPanel final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(BossExtraTryRequestPanel)

    static constexpr float FadeDuration = 0.5F;
    static constexpr std::string_view AdPlacement = "boss_extra_try";

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Gx::Gui::CancellableRewardVideoButton> adsButton;
    Engine::Ref<Engine::Button> freeButton;

    bool IsOffered() const noexcept { return isOffered; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BossEvents_OnExtraTryRequested();
    void AdsButton_OnRewardedVideoButtonShow(Gx::Gui::CancellableRewardVideoButton& button,
                                             Modules::General::Abstraction::AdActionResultType result);
    void AdsButton_OnSkipButtonClick();
    void FreeButton_OnClick();
    void Answer(const Services::Events::BossExtraTryResult& result);

    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    Runtime::SubscriptionSet subscriptions;
    // Shown and not yet answered.
    bool isOffered = false;

    BRINDLE_FIELDS(BossExtraTryRequestPanel, BRINDLE_FIELD(canvasGroup), BRINDLE_FIELD(adsButton),
                   BRINDLE_FIELD(freeButton))
};
BRINDLE_TYPE(BossExtraTryRequestPanel, "Brindle.Gui", "BossExtraTryRequestPanel", Bases<Engine::Behaviour>);

} // namespace Brindle::Gui
