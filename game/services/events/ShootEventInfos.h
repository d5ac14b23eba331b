#pragma once
// The payload records of the shooting events: made fresh by the raiser for each raise and read by the listeners.
// They refer to scene objects by handle (a destroyed target or wall reads as none); TargetDef and LevelWall are
// the gameplay's components, declared ahead so that the hub stands below the gameplay.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "game/services/AimZone.h"

#include <optional>

namespace Brindle::ShootingGallery::Targets {
class TargetDef;
} // namespace Brindle::ShootingGallery::Targets

namespace Brindle::ShootingGallery::Cannon {
class LevelWall;
} // namespace Brindle::ShootingGallery::Cannon

namespace Brindle::Services::Events {

// AimFinished: the cannon power at the player's tap and the aim zone it falls in.
struct AimFinishEventInfo {
    float Power = 0.0F;
    Gx::Services::AimZone AimZone = Gx::Services::AimZone::None;
};

// WallHit: the wall the shot touched and the flying shot.
struct WallHitEventInfo {
    Engine::Ref<ShootingGallery::Cannon::LevelWall> Wall;
    Engine::Ref<Engine::Transform> CannonShotTransform;
};

// ShootFinished: the shot and the last target it touched (none when it touched none).
struct ShootFinishEventInfo {
    Engine::Ref<Engine::Transform> CannonShotTransform;
    Engine::Ref<ShootingGallery::Targets::TargetDef> FinalTarget;
};

// TargetDamaged and TargetDestroyed: the target hit and the nearest hit on it of a ray along the shot's flight
// (empty when the ray found none).
struct ShootGrindableHitInfo {
    Engine::Ref<ShootingGallery::Targets::TargetDef> TargetDef;
    std::optional<Engine::RaycastHit> GrindableHit;
};

// TargetApproaching: the target whose approach zone the shot entered, and the distance to where the ray along
// the flight meets it.
struct TargetApproachingInfo {
    Engine::Ref<ShootingGallery::Targets::TargetDef> TargetDef;
    float Distance = 0.0F;
};

} // namespace Brindle::Services::Events
