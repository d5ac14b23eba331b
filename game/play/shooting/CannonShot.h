#pragma once
// CannonShot: on the flying grindable, turns its physics contacts into the shot's game events. When it wakes it
// gives the grindable a rigid body frozen on every axis, without gravity, so the body never moves by physics,
// only with the shot object that carries it, and still reports contacts.
//
// A contact with a target (a TargetDef on the touched object or above it; when that target has a TargetHitCollider
// below it, only a contact with the marker's own shape counts):
//   - a target whose health already reached 0 through damage is ignored;
//   - otherwise it becomes the final target; d = min(remaining damage, its health), never below 0 (a damage that
//     is negative or not a number takes nothing and heals nothing), is spent on it;
//   - a target left at 0 health is destroyed: TargetDestroyed, and the shot flies on with what is left;
//   - otherwise TargetDamaged when d > 0, and the shot ends: ShootFinished (once per shot).
// A contact with a wall (a LevelWall on the touched object itself): WallHit on the first one only, and the shot
// ends (ShootFinished once per shot, with the last target touched as final target, none if none). Anything else is
// ignored and the shot flies on.
//
// A hit event carries where the shot's axis meets the target (TargetSurface::TryFindGrindableHit along the
// grindable's up axis), when it does.
//
// It is the shot the targets know (Targets::ITargetShot): its flight axis is its own transform, its flight object
// the CannonShotPhysics object above it (nullptr when none carries it).
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/play/targets/ITargetShot.h"
#include "game/services/IShootingService.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/Reflection.h"

#include <memory>

namespace Engine {
class Collision;
} // namespace Engine

namespace Brindle::ShootingGallery::Targets {
class TargetDef;
} // namespace Brindle::ShootingGallery::Targets

namespace Brindle::ShootingGallery::Cannon {

class LevelWall;

class CannonShot final : public Engine::Behaviour, public Targets::ITargetShot {
public:
    BRINDLE_OBJECT(CannonShot)

    // Targets::ITargetShot.
    const Engine::Transform& FlightAxis() const override { return *transform(); }
    Engine::Transform* FlightObject() const override;

    bool IsFinished() const noexcept { return isFinished; }
    bool WasWallHit() const noexcept { return wasWallHit; }
    Targets::TargetDef* FinalTarget() const { return finalTarget.Get(); }

    void Awake() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    void ProcessTargetContact(Targets::TargetDef& target);
    void ProcessWallContact(LevelWall& wall);
    void Finish();

    std::shared_ptr<Brindle::Services::Events::IGameEventService> gameEventService;
    std::shared_ptr<Gx::Services::IShootingService> shootingService;
    bool isFinished = false;
    bool wasWallHit = false;
    Engine::Ref<Targets::TargetDef> finalTarget;

    BRINDLE_FIELDS(CannonShot)
};
BRINDLE_TYPE(CannonShot, "Brindle.ShootingGallery.Cannon", "CannonShot", Bases<Engine::Behaviour>);

} // namespace Brindle::ShootingGallery::Cannon
