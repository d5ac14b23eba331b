/*
 * Turns the cannon's present power into world euler angles by one of two routes, picked from the
 * active level's mode. Both routes reduce the power to an aim zone through the gallery data; one
 * then turns the yaw root's rotation, the other looks from the pitch root at a point on the boss.
 * Nothing is cached: level and power are read on each call, so the power has to be stopped first
 * for repeated calls to agree.
 */
#include "game/play/shooting/CannonRotationProvider.h"

#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "game/play/LevelAnchors.h"
#include "game/play/LevelController.h"
#include "game/play/shooting/CannonPower.h"
#include "game/play/shooting/IShootingMode.h"
#include "game/play/shooting/ShootingGalleryController.h"
#include "game/play/shooting/ShootingLevel.h"
#include "game/play/targets/BossTargetAimZones.h"
#include "game/play/targets/TargetDef.h"
#include "game/play/targets/TargetsInfo.h"
#include "runtime/Errors.h"

namespace Brindle::ShootingGallery::Cannon {

using ModeKind = Gx::Services::IShootingLevel::ModeKind;

// The power component is kept as a plain pointer and not owned, so it must outlive this provider.
CannonRotationProvider::CannonRotationProvider(
    std::shared_ptr<Level::ILevelService> levelService,
    std::shared_ptr<const Data::ShootingGallery::ShootingGalleryData> shootingGalleryData,
    const Angle::CannonPower& cannonPower)
    : levelService(std::move(levelService)), shootingGalleryData(std::move(shootingGalleryData)),
      cannonPower(&cannonPower) {}

Engine::Vector3 CannonRotationProvider::GetShotEulers() const {
    switch (ShootingLevel::GetMode(ShootingLevel::ActiveLevel(*levelService))) {
    case ModeKind::Default:
        return GetDefaultEulers();
    case ModeKind::Boss:
        return GetBossEulers();
    default:
        throw Runtime::InvalidOperationError("The active level has neither a default nor a boss mode controller.");
    }
}

Engine::Vector3 CannonRotationProvider::GetDefaultEulers() const {
    const Level::LevelController& level = ShootingLevel::ActiveLevel(*levelService);
    const float power = cannonPower->Power();
    const float angle = shootingGalleryData->GetCannonAngleY(shootingGalleryData->GetAimZone(power));
    // The sign of the power only picks the side: a zone angle of 10 gives a turn of 10 for power
    // 0.4 and of -10 for a negative power in the same zone.
    const Engine::Quaternion turn = Engine::Quaternion::Euler(0.0F, power < 0.0F ? -angle : angle, 0.0F);
    const Engine::Transform* yaw = Level::LevelControllerExtension::GetAnchors(level)->CannonRotateYawRoot();
    // The turn stands on the right, so it is about the yaw root's own up axis: an upright root at
    // yaw 90 with a turn of 10 gives 100.
    return (yaw->rotation() * turn).eulerAngles();
}

Engine::Vector3 CannonRotationProvider::GetBossEulers() const {
    const Level::LevelController& level = ShootingLevel::ActiveLevel(*levelService);
    const Engine::Vector3 origin =
        Level::LevelControllerExtension::GetAnchors(level)->CannonRotatePitchRoot()->position();
    const auto* gallery = level.GetComponent<ShootingGalleryController>();
    const Targets::TargetsInfo* targets = gallery != nullptr ? gallery->TargetsInfo() : nullptr;
    // A missing gallery controller, missing targets info and a missing target 0 all end in the one
    // exception below.
    const Targets::TargetDef* boss = targets != nullptr ? targets->GetTargetById(0) : nullptr;
    if (boss == nullptr) {
        throw Runtime::InvalidOperationError("The boss level has no boss target.");
    }
    const auto* zones = boss->GetComponentInChildren<Targets::BossTargetAimZones>(true);
    if (zones == nullptr) {
        throw Runtime::InvalidOperationError("The boss target has no aim zones.");
    }
    const float sector = ShootingLevel::BossMode(level).GetLaunchingShootingSectorAngleDeg();
    const Engine::Vector3 point = zones->GetPoint(shootingGalleryData->GetAimZone(cannonPower->Power()), sector);
    // Only the direction from pivot to point matters here, not its length.
    return Engine::Quaternion::LookRotation(point - origin, Engine::Vector3::up).eulerAngles();
}

} // namespace Brindle::ShootingGallery::Cannon
