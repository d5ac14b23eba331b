/*
 * Turns a press on the cannon area into one shot and keeps the controls disarmed until the cannon
 * is loaded again. Awake gathers the services and the level, picks a camera mode and arms the
 * controls; from then on Fire disarms them and the CannonLoaded event arms them again. The armed
 * state has no variable of its own: it is the enabled flag of the event trigger, which
 * SetControlsActive writes and Fire reads. The camera mode is kept in cameraMode, and
 * ApplyCameraMode checks it and shows it on the label.
 */
#include "game/ui/screens/shooting/ShootingGalleryScreen.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/play/LevelController.h"
#include "game/play/shooting/ShootingGalleryController.h"
#include "game/services/ServicesHub.h"
#include "game/services/ShootingGalleryCameraModeExtension.h"
#include "game/services/shop/ShopServiceExtension.h"
#include "game/services/shop/Skins.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <cstdint>
#include <string>

BRINDLE_COMPONENT(Brindle::Gui::ShootingGalleryScreen);

namespace Brindle::Gui {

using Cameras::ShootingGalleryCameraMode;
using Cameras::ShootingGalleryCameraModeExtension;
using Gx::Services::InventoryItemType;
using Services::Events::GameEvent;

namespace {

bool Contains(const std::vector<ShootingGalleryCameraMode>& modes, ShootingGalleryCameraMode mode) {
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

} // namespace

void ShootingGalleryScreen::Awake() {
    const Gx::Services::ServicesHub& hub = Gx::Services::ServicesHub::Instance();
    gameEventService = hub.GameEventService();
    shopService = hub.ShopService();
    playerDataService = hub.PlayerDataService();
    // The cast gives null when the active level is of another kind or there is none. The screen
    // then starts in FollowBack, and its default shooter does nothing.
    activeLevel = dynamic_cast<Level::LevelController*>(hub.LevelService()->ActiveLevel());
    if (Engine::Button* button = cameraButton.Get()) {
        cameraButtonLabel = button->GetComponentInChildren<Engine::Text>(true);
    }
    const Level::LevelController* level = activeLevel.Get();
    const ShootingGalleryCameraMode start =
        level != nullptr ? level->StartShootingGalleryCameraMode() : ShootingGalleryCameraMode::None;
    // A shooter set before Awake is kept; the default fills only an empty one.
    if (!cannonShooter) {
        const Engine::Ref<ShootingGallery::ShootingGalleryController> controller(
            level != nullptr ? level->GetComponent<ShootingGallery::ShootingGalleryController>() : nullptr);
        cannonShooter = [controller] {
            // The controller is looked up at each shot, so a press after it has gone has no
            // effect.
            if (ShootingGallery::ShootingGalleryController* gallery = controller.Get()) {
                gallery->ShootCannon();
            }
        };
    }
    cameraMode = start == ShootingGalleryCameraMode::None ? ShootingGalleryCameraMode::FollowBack : start;
    ApplyCameraMode(cameraMode);
    SetControlsActive(true);
    if (Engine::GameObject* panel = bossExtraTryPanel.Get()) {
        panel->SetActive(true);
    }
}

void ShootingGalleryScreen::Start() {
    UnlockStartingCannon();
}

void ShootingGalleryScreen::UnlockStartingCannon() {
    // One unlocked cannon is enough to leave the shop untouched, so this changes something only
    // for a player who has none.
    if (!shopService ||
        Gx::Services::ShopServiceExtension::GetUnlockedCount(*shopService, InventoryItemType::Cannon) > 0) {
        return;
    }
    if (const auto skins = playerDataService ? playerDataService->Skins() : nullptr) {
        shopService->TryUnlockItem(skins->CannonSkin(), false);
    }
    // This runs even when there was no skin data to unlock from.
    shopService->ResetNewItems(InventoryItemType::Cannon);
}

void ShootingGalleryScreen::OnEnable() {
    // The screen can be enabled many times, and the flag keeps each of those from adding another
    // handler. If the trigger is missing, the flag stays false and the next enable tries again.
    if (Engine::EventTrigger* trigger = cannonEventTrigger.Get(); trigger != nullptr && !hasTriggerEntry) {
        // The trigger has no way to drop one entry, so the entry stays and answers only while the screen is enabled.
        const Engine::Ref<ShootingGalleryScreen> self(this);
        trigger->AddEntry(Engine::EventTriggerType::PointerDown, [self](Engine::PointerEventData& /*data*/) {
            if (ShootingGalleryScreen* screen = self.Get(); screen != nullptr && screen->isActiveAndEnabled()) {
                screen->Fire();
            }
        });
        hasTriggerEntry = true;
    }
    if (Engine::Button* button = cameraButton.Get()) {
        button->onClick.AddListener({this, &ShootingGalleryScreen::CameraButton_OnClick});
    }
    subscriptions.Add(gameEventService->GetShootEvents().CannonLoaded,
                      GameEvent<>::Handler(this, &ShootingGalleryScreen::ShootEvents_OnCannonLoaded));
}

void ShootingGalleryScreen::OnDisable() {
    if (Engine::Button* button = cameraButton.Get()) {
        // The listener is identified by its object and method, so this pair has to match the one
        // added in OnEnable. Otherwise each enable would leave one more listener behind and a
        // single click would advance the mode several times.
        button->onClick.RemoveListener({this, &ShootingGalleryScreen::CameraButton_OnClick});
    }
    subscriptions.Clear();
}

void ShootingGalleryScreen::OnDestroy() {
    subscriptions.Clear();
    Engine::Tweens::Kill(this, false);
    // The bar's sequence has the bar as its id, not the screen, so it needs a kill of its own.
    if (Engine::CanvasGroup* bar = cannonAngleBarCanvasGroup.Get()) {
        Engine::Tweens::Kill(bar, false);
    }
}

void ShootingGalleryScreen::Fire() {
    const Engine::EventTrigger* trigger = cannonEventTrigger.Get();
    if (trigger == nullptr || !trigger->enabled()) {
        return;
    }
    // Disarming has to come before the shot. If the shooter raised CannonLoaded within its own
    // call, the controls would be armed again by that event, and disarming afterwards would undo
    // it and leave the cannon dead.
    SetControlsActive(false);
    if (cannonShooter) {
        cannonShooter();
    }
}

void ShootingGalleryScreen::ShootEvents_OnCannonLoaded() {
    ApplyCameraMode(cameraMode);
    SetControlsActive(true);
}

void ShootingGalleryScreen::SetControlsActive(bool isActive) {
    if (Engine::Button* button = cameraButton.Get()) {
        button->gameObject()->SetActive(false);
    }
    // The trigger is switched before the check for the bar, so firing works the same on a screen
    // without an angle bar.
    if (Engine::EventTrigger* trigger = cannonEventTrigger.Get()) {
        trigger->SetEnabled(isActive);
    }
    Engine::CanvasGroup* bar = cannonAngleBarCanvasGroup.Get();
    if (bar == nullptr) {
        return;
    }
    // An earlier fade may still be running when a shot and a reload follow closely; killing it
    // keeps two sequences from pulling the bar's alpha in opposite directions.
    Engine::Tweens::Kill(bar, false);
    Engine::Transform* node = bar->transform();
    const float punch = isActive ? 1.0F : 0.1F;
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    sequence.SetId(bar);
    sequence.Append(Engine::Tweens::Fade(bar, isActive ? 1.0F : 0.0F, AngleBarFadeDuration));
    sequence.Join(
        Engine::Tweens::PunchScale(node, Engine::Vector3(punch, punch, punch), AngleBarPunchDuration, 10, 1.0F));
    const Engine::Ref<Engine::Transform> barNode(node);
    // The callback comes after the longer of the two joined tweens, so the scale is reset at 1 s,
    // although the punch is over at 0.2 s.
    sequence.AppendCallback([barNode] {
        if (Engine::Transform* reset = barNode.Get()) {
            reset->SetLocalScale(Engine::Vector3::one);
        }
    });
}

// Checks a mode and shows it, but does not store it: cameraMode is written by the callers. A
// rejected mode throws before the label is touched, so the old number stays visible.
void ShootingGalleryScreen::ApplyCameraMode(ShootingGalleryCameraMode mode) {
    if (mode != ShootingGalleryCameraMode::StayNearCannon &&
        !Contains(ShootingGalleryCameraModeExtension::FollowDistantlyModes(), mode) &&
        !Contains(ShootingGalleryCameraModeExtension::CombinedModes(), mode)) {
        throw Runtime::InvalidOperationError("The shot camera mode " + std::to_string(static_cast<std::int32_t>(mode)) +
                                             " is not one of the camera modes.");
    }
    if (Engine::Text* label = cameraButtonLabel.Get()) {
        label->text = std::to_string(static_cast<std::int32_t>(mode));
    }
}

ShootingGalleryCameraMode ShootingGalleryScreen::NextCameraMode(ShootingGalleryCameraMode mode) noexcept {
    const auto value = static_cast<std::int32_t>(mode);
    // The limit is tested before the increment, so 30 still gives 31, while 31 goes back to
    // FollowBack.
    return value <= 30 ? static_cast<ShootingGalleryCameraMode>(value + 1) : ShootingGalleryCameraMode::FollowBack;
}

void ShootingGalleryScreen::CameraButton_OnClick() {
    // The mode is stored before it is applied, so the next click continues from it even if
    // ApplyCameraMode throws.
    cameraMode = NextCameraMode(cameraMode);
    ApplyCameraMode(cameraMode);
}

} // namespace Brindle::Gui
