/*
 * Runs the life cycle the level modes share: waking fetches the services and builds the helpers,
 * enabling subscribes, disabling unsubscribes and destruction stops timed work. Awake has to run
 * before OnEnable, which uses the event service.
 */
#include "game/play/modes/ModeController.h"

#include "engine/tween/Tweens.h"
#include "game/play/LevelController.h"
#include "game/services/ServicesHub.h"

namespace Brindle::Modes {

void ModeController::Awake() {
    auto& hub = Gx::Services::ServicesHub::Instance();
    gameEventService = hub.GameEventService();
    shootingService = hub.ShootingService();
    slowMotionHelper = std::make_unique<Gx::HelperClasses::SlowMotionHelper>();
    levelFinisher = std::make_unique<Level::LevelFinisher>(gameEventService);
}

void ModeController::OnEnable() {
    auto& grind = gameEventService->GetGrindEvents();
    auto& shoot = gameEventService->GetShootEvents();
    // The base class's pure virtual methods are subscribed, so each call lands in the derived
    // mode's override.
    Hear(grind.GrindFinished, &ModeController::GrindEvents_OnGrindFinished);
    Hear(shoot.TargetDestroyed, &ModeController::ShootEvents_OnTargetDestroyed);
    Hear(shoot.ShootFinished, &ModeController::ShootEvents_OnShootFinished);
    HearModeEvents();
}

void ModeController::OnDisable() {
    subscriptions.Clear();
}

void ModeController::OnDestroy() {
    Engine::Tweens::Kill(this);
    // The cannon motion exists only after a first RunCannonMotion, and the helpers only after
    // Awake, so each is checked before it is cleared.
    if (grindableInCannonMotion != nullptr) {
        grindableInCannonMotion->Clear();
    }
    if (slowMotionHelper != nullptr) {
        slowMotionHelper->Clear();
    }
    if (levelFinisher != nullptr) {
        levelFinisher->Clear();
    }
}

void ModeController::RunCannonMotion(std::function<void()> onLoaded) {
    if (grindableInCannonMotion == nullptr) {
        grindableInCannonMotion =
            std::make_unique<ShootingGallery::GrindableInCannonMotion>(*GetComponent<Level::LevelController>());
    }
    // The callback is appended to the sequence of this run, so it follows the motion.
    grindableInCannonMotion->Run().AppendCallback(std::move(onLoaded));
}

} // namespace Brindle::Modes
