#pragma once
// CannonRotationProvider: the euler angles (degrees; x pitch, y yaw, z roll) the cannon turns to for the shot,
// from the frozen power. Owned by the shooting-gallery controller.
//
// Default and bonus levels: the zone of the power gives the yaw a of ShootingGalleryData (turned the other way for
// a negative power); the result is the euler angles of (the yaw root's world rotation x rotation(0, a, 0)): the
// cannon turns sideways by the zone's angle and does not pitch.
// Boss levels: the look rotation (world up as up) from the pitch root's world position to the point of the power's
// zone on the boss's aim rings (the target of index 0 and its BossTargetAimZones) at the launch's sector angle
// (BossModeController::GetLaunchingShootingSectorAngleDeg).
// A level with neither mode controller fails with Runtime::InvalidOperationError; a missing anchor, boss target or
// aim-zone component fails at once.
//
// Thread: the main thread only.

#include "engine/core/math/Vector3.h"
#include "game/services/ILevelService.h"
#include "game/services/ShootingGalleryData.h"

#include <memory>

namespace Brindle::ShootingGallery::Cannon {

namespace Angle {
class CannonPower;
} // namespace Angle

class CannonRotationProvider final {
public:
    CannonRotationProvider(std::shared_ptr<Level::ILevelService> levelService,
                           std::shared_ptr<const Data::ShootingGallery::ShootingGalleryData> shootingGalleryData,
                           const Angle::CannonPower& cannonPower);

    Engine::Vector3 GetShotEulers() const;

private:
    Engine::Vector3 GetDefaultEulers() const;
    Engine::Vector3 GetBossEulers() const;

    std::shared_ptr<Level::ILevelService> levelService;
    std::shared_ptr<const Data::ShootingGallery::ShootingGalleryData> shootingGalleryData;
    const Angle::CannonPower* cannonPower;
};

} // namespace Brindle::ShootingGallery::Cannon
