/*
 * Turns grind events into fades of two canvas groups and carries out a one-time shop unlock. Awake
 * fetches the services that the other methods dereference, so it has to run before them. The
 * created, finished and set-active handlers end in SetProgressBarActive, while the first touch
 * runs a separate fade on the hint. Start tries the unlock and leaves a pending flag, which the
 * created handler uses to try again until it succeeds.
 */
#include "game/ui/screens/grinding/GrindingScreen.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/play/LevelController.h"
#include "game/play/grinding/GrindableRoot.h"
#include "game/play/grinding/GrindingController.h"
#include "game/services/ServicesHub.h"
#include "game/services/shop/ShopServiceExtension.h"
#include "game/services/shop/Skins.h"

BRINDLE_COMPONENT(Brindle::Gui::GrindingScreen);

namespace Brindle::Gui {

void GrindingScreen::Awake() {
    const Gx::Services::ServicesHub& hub = Gx::Services::ServicesHub::Instance();
    gameEventService = hub.GameEventService();
    levelService = hub.LevelService();
    playerDataService = hub.PlayerDataService();
    shopService = hub.ShopService();
    // A source set before Awake is kept. The default captures its own shared_ptr to the level
    // service instead of this, so it does not depend on the screen's lifetime.
    if (!activeGrindableSource) {
        activeGrindableSource = [service = levelService]() -> std::optional<Grinding::GrindableType> {
            const Grinding::GrindingController* grinding =
                Level::LevelControllerExtension::GetActiveGrindingController(*service);
            // A missing controller and a missing grindable both end as nullopt, which
            // TryFirstRunUnlock takes as a reason to wait.
            const Grinding::GrindableRoot* grindable = grinding == nullptr ? nullptr : grinding->ActiveGrindable();
            if (grindable == nullptr) {
                return std::nullopt;
            }
            return grindable->Type();
        };
    }
    if (Engine::GameObject* panel = bossIntroPanel.Get()) {
        panel->SetActive(true);
    }
    if (Engine::CanvasGroup* hint = tapToPlayPanel.Get()) {
        hint->alpha = 1.0F;
        hint->gameObject()->SetActive(playerDataService->CurrentLevel() == 1);
    }
}

void GrindingScreen::Start() {
    // The result is inverted: true from the call means that nothing is left to do, so nothing is
    // pending.
    isFirstRunUnlockPending = !TryFirstRunUnlock();
}

bool GrindingScreen::TryFirstRunUnlock() {
    using Gx::Services::InventoryItemType;
    // No shop service counts as settled too, otherwise every created grindable would start another
    // useless attempt.
    if (shopService == nullptr ||
        Gx::Services::ShopServiceExtension::GetUnlockedCount(*shopService, InventoryItemType::Grindable) > 0) {
        return true;
    }
    const std::optional<Grinding::GrindableType> grindable =
        activeGrindableSource ? activeGrindableSource() : std::nullopt;
    // A kind of None is treated like no grindable. Returning before any shop call leaves the shop
    // untouched for the retry.
    if (!grindable || *grindable == Grinding::GrindableType::None) {
        return false;
    }
    // The unlock comes before the reset, so a new mark that it sets is cleared with the others.
    shopService->TryUnlockItem(*grindable, false);
    shopService->ResetNewItems(InventoryItemType::Grindable);
    if (const auto skins = playerDataService->Skins()) {
        shopService->TryUnlockItem(skins->GrinderSkin(), false);
    }
    shopService->ResetNewItems(InventoryItemType::Grinder);
    return true;
}

void GrindingScreen::OnEnable() {
    auto& events = gameEventService->GetGrindEvents();
    events.GrindableCreated.Add({this, &GrindingScreen::GrindEvents_OnGrindableCreated}, this);
    events.GrindFinished.Add({this, &GrindingScreen::GrindEvents_OnGrindFinished}, this);
    events.ProgressBarSetActive.Add({this, &GrindingScreen::GrindEvents_OnProgressBarSetActive}, this);
    // A screen enabled again after the first touch does not subscribe to it a second time.
    if (isWaitingForFirstTouch) {
        events.TouchBegan.Add({this, &GrindingScreen::GrindEvents_OnTouchBegan}, this);
    }
    isListening = true;
}

void GrindingScreen::OnDisable() {
    // A disable without a matching enable stops here, before the event service is used.
    if (!isListening) {
        return;
    }
    isListening = false;
    auto& events = gameEventService->GetGrindEvents();
    events.GrindableCreated.Remove({this, &GrindingScreen::GrindEvents_OnGrindableCreated});
    events.GrindFinished.Remove({this, &GrindingScreen::GrindEvents_OnGrindFinished});
    events.ProgressBarSetActive.Remove({this, &GrindingScreen::GrindEvents_OnProgressBarSetActive});
    // After the first touch the handler has already removed itself, so the flag tells whether this
    // subscription still exists.
    if (isWaitingForFirstTouch) {
        events.TouchBegan.Remove({this, &GrindingScreen::GrindEvents_OnTouchBegan});
    }
}

void GrindingScreen::OnDestroy() {
    Engine::Tweens::Kill(this);
    if (Engine::CanvasGroup* hint = tapToPlayPanel.Get()) {
        Engine::Tweens::Kill(hint);
    }
}

void GrindingScreen::GrindEvents_OnGrindableCreated() {
    SetProgressBarActive(true, true);
    if (isFirstRunUnlockPending) {
        isFirstRunUnlockPending = !TryFirstRunUnlock();
    }
}

void GrindingScreen::GrindEvents_OnGrindFinished(const Services::Events::GrindFinishEventInfo& /*info*/) {
    SetProgressBarActive(false, true);
}

void GrindingScreen::GrindEvents_OnProgressBarSetActive(const Services::Events::ProgressBarActivateInfo& info) {
    SetProgressBarActive(info.isActive, info.isAnimated);
}

void GrindingScreen::GrindEvents_OnTouchBegan() {
    // Cleared along with the subscription, so that OnDisable does not try to remove it again.
    isWaitingForFirstTouch = false;
    gameEventService->GetGrindEvents().TouchBegan.Remove({this, &GrindingScreen::GrindEvents_OnTouchBegan});
    Engine::CanvasGroup* hint = tapToPlayPanel.Get();
    if (hint == nullptr) {
        return;
    }
    // The callback runs after this method has returned, so it looks the hint up again through the
    // handle and does nothing if it is gone.
    const Engine::Ref<Engine::CanvasGroup> handle(hint);
    Engine::Tweens::Kill(hint);
    Engine::Tweens::Fade(hint, 0.0F, FadeDuration).SetId(hint).OnComplete([handle] {
        if (Engine::CanvasGroup* live = handle.Get()) {
            live->gameObject()->SetActive(false);
        }
    });
}

void GrindingScreen::SetProgressBarActive(bool isActive, bool isAnimated) {
    // The latest call wins. Without the kill, a fade still running would keep writing alpha and
    // overwrite a newer value, even one set at once.
    Engine::Tweens::Kill(this);
    Engine::CanvasGroup* group = progressBarCanvasGroup.Get();
    if (group == nullptr) {
        return;
    }
    const float alpha = isActive ? 1.0F : 0.0F;
    if (isAnimated) {
        Engine::Tweens::Fade(group, alpha, FadeDuration).SetId(this);
    } else {
        group->alpha = alpha;
    }
}

} // namespace Brindle::Gui
