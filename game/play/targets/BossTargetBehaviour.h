#pragma once
// BossTargetBehaviour: every shot sticks in the boss, and the boss blows apart when it is destroyed.
//
// On a damaging shot at its own boss: the current shot's flight object (the active level's
// ITargetShotSource::LoadedShotFlight(), ITargetShot.h) loses its collision shapes, its first rigid body becomes
// kinematic, and it moves (world pose kept) under a new "<shot name>_parent" object placed at the origin of the
// boss's rotate root (BossTargetAnimation; the boss's own root when it has none), so it moves with the boss from
// then on. Without an active level or a loaded shot nothing sticks.
// On a destroying shot: FractureHelper::Explode of the boss's pre-fractured geometry, then ReParentCannonShots onto
// the pieces.
//
// ReParentCannonShots(target, piecesParent): the flight object of every shot below the target (each ITargetShot
// whose flight object is below it), in order, goes (world pose kept) under the collision shape that the shot's
// flight axis meets on the target (TargetSurface::TryFindGrindableHit), else under the piece nearest to the flight
// object (the first on a tie), else to the scene root; so each shot flies off with its piece.
//
// Content fields: "force", "radius". The pre-fractured geometry is the one below the component, found when it wakes.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/services/ILevelService.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Engine {
class GameObject;
class PreFracturedGeometry;
class Transform;
} // namespace Engine

namespace Brindle::ShootingGallery::Targets {

class TargetDef;

class BossTargetBehaviour final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(BossTargetBehaviour)

    float force = 600.0F;
    float radius = 6.0F;

    static void ReParentCannonShots(TargetDef& targetDef, Engine::Transform* piecesParent);

    void ShootEvents_OnTargetDamaged(const Services::Events::ShootGrindableHitInfo& info);
    void ShootEvents_OnTargetDestroyed(const Services::Events::ShootGrindableHitInfo& info);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StickShot(Engine::GameObject& shot, TargetDef& target);

    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    std::shared_ptr<Level::ILevelService> levelService;
    Engine::Ref<Engine::PreFracturedGeometry> fractureGeometry;

    BRINDLE_FIELDS(BossTargetBehaviour, BRINDLE_FIELD(force), BRINDLE_FIELD(radius))
};
BRINDLE_TYPE(BossTargetBehaviour, "Brindle.ShootingGallery.Targets", "BossTargetBehaviour", Bases<Engine::Behaviour>);

} // namespace Brindle::ShootingGallery::Targets
