#pragma once
// ShootingGalleryScreen: the display over the shooting phase (ScreenType ShootingGallery): the cannon area that
// fires on a press, the angle bar with the power arrow (CannonPowerBar.h), the hidden camera-mode button, the boss
// extra-try panel (BossExtraTryRequestPanel.h), the shots counter (CannonShotsCounter.h) and the keys row
// (KeysProgressController.h).
//
// - Awake: takes the event hub, the shop, the player data and the active level; finds the camera button's label
//   (the first Text below the button); the camera mode is the level's start mode, FollowBack when that is None;
//   applies it; arms the controls; activates the extra-try panel's object.
// - Start (first frame): when the shop has no unlocked cannon, the selected cannon skin is unlocked without being
//   selected and the cannons' new marks are cleared.
// - While enabled a pointer-down on cannonEventTrigger fires, the camera button switches the mode, and
//   ShootEvents::CannonLoaded applies the mode again and arms the controls. The trigger's one pointer-down entry is
//   added the first time the screen is enabled and answers only while the screen is enabled.
// - Fire (only while the trigger is enabled): disarms the controls, then fires the cannon (the cannon shooter).
//   So the first press fires once and further presses do nothing until the next CannonLoaded.
// - Controls: the camera button's object is hidden; the trigger is enabled exactly when armed; the angle bar's
//   tweens are killed and one sequence (id: the bar's canvas group) fades it to 1 (armed) or 0 over 1 s, joined
//   with a punch of its scale by 1 (armed) or 0.1 on each axis in 0.2 s (10 vibrations, elasticity 1), and
//   resets the bar's scale to 1 at its end.
// - Camera mode m: StayNearCannon, a mode of FollowDistantlyModes or of CombinedModes is taken, any other value
//   is Runtime::InvalidOperationError; the label shows m as a decimal number. The camera button's click takes
//   m + 1 while m is at most 30, else 1. The shot camera motions themselves are not built yet, so taking a mode
//   moves no camera.
// - OnDestroy kills the screen's and the angle bar's tweens.
//
// The cannon shooter is what a press fires; the game sets it to the level's shooting-gallery controller's
// ShootCannon.
//
// Content fields: "cannonEventTrigger", "cameraButton", "cannonAngleBarCanvasGroup", "bossExtraTryPanel".
//
// Thread: the main thread only.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/EventTrigger.h"
#include "game/services/ILevelService.h"
#include "game/services/IPlayerDataService.h"
#include "game/services/ShootingGalleryCameraMode.h"
#include "game/services/events/IGameEventService.h"
#include "game/services/screens/ScreenBase.h"
#include "game/services/shop/IShopService.h"
#include "runtime/Reflection.h"
#include "runtime/SubscriptionSet.h"
#include "runtime/TypeInfo.h"

#include <functional>
#include <memory>

namespace Brindle::Level {
class LevelController;
} // namespace Brindle::Level

namespace Brindle::Gui {

class ShootingGalleryScreen final : public Gx::Gui::ScreenBase {
public:
    BRINDLE_OBJECT(ShootingGalleryScreen)

    static constexpr float AngleBarFadeDuration = 1.0F;
    static constexpr float AngleBarPunchDuration = 0.2F;

    Engine::Ref<Engine::EventTrigger> cannonEventTrigger;
    Engine::Ref<Engine::Button> cameraButton;
    Engine::Ref<Engine::CanvasGroup> cannonAngleBarCanvasGroup;
    Engine::Ref<Engine::GameObject> bossExtraTryPanel;

    using CannonShooter = std::function<void()>;
    void SetCannonShooter(CannonShooter shooter) { cannonShooter = std::move(shooter); }

    Cameras::ShootingGalleryCameraMode CameraMode() const noexcept { return cameraMode; }
    // Takes the mode (InvalidOperationError outside StayNearCannon, FollowDistantlyModes and CombinedModes).
    void ApplyCameraMode(Cameras::ShootingGalleryCameraMode mode);
    // The mode after m on the camera button: m + 1 up to 31, then 1 again.
    static Cameras::ShootingGalleryCameraMode NextCameraMode(Cameras::ShootingGalleryCameraMode mode) noexcept;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Fire();
    void SetControlsActive(bool isActive);
    void CameraButton_OnClick();
    void ShootEvents_OnCannonLoaded();
    void UnlockStartingCannon();

    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    std::shared_ptr<Gx::Services::IShopService> shopService;
    std::shared_ptr<Gx::Services::IPlayerDataService> playerDataService;
    Engine::Ref<Level::LevelController> activeLevel;
    Engine::Ref<Engine::Text> cameraButtonLabel;
    Cameras::ShootingGalleryCameraMode cameraMode = Cameras::ShootingGalleryCameraMode::FollowBack;
    CannonShooter cannonShooter;
    bool hasTriggerEntry = false;
    Runtime::SubscriptionSet subscriptions;

    BRINDLE_DERIVED_FIELDS(ShootingGalleryScreen, Gx::Gui::ScreenBase, BRINDLE_FIELD(cannonEventTrigger),
                           BRINDLE_FIELD(cameraButton), BRINDLE_FIELD(cannonAngleBarCanvasGroup),
                           BRINDLE_FIELD(bossExtraTryPanel))
};
BRINDLE_TYPE(ShootingGalleryScreen, "Brindle.Gui", "ShootingGalleryScreen", Bases<Gx::Gui::ScreenBase>);

} // namespace Brindle::Gui
