#pragma once
// TargetApproachZone: a trigger volume ahead of a target (in its template) that tells the game a flying shot is
// about to reach the target: when a collider of a shot (an ITargetShot on it or its parents) enters it and the
// shot's flight axis meets the target (TargetSurface::TryFindGrindableHit), it raises ShootEvents.TargetApproaching
// with the target and the distance from the shot's axis position to that point. The boss mode starts the slow motion of
// the decisive hit from it.
//
// A shot enters with each of its colliders, but the zone reports it once: it keeps the shots it has reported (by
// handle), so one shot raises the event at most once per zone, and the next shot raises it again. Colliders of
// anything else, and a shot whose path misses the target, raise nothing.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <vector>

namespace Engine {
class Collider;
class Transform;
} // namespace Engine

namespace Brindle::ShootingGallery::Targets {

class TargetApproachZone final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(TargetApproachZone)

protected:
    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    std::vector<Engine::Ref<const Engine::Transform>> reportedShots;

    BRINDLE_FIELDS(TargetApproachZone)
};
BRINDLE_TYPE(TargetApproachZone, "Brindle.ShootingGallery.Targets", "TargetApproachZone", Bases<Engine::Behaviour>);

} // namespace Brindle::ShootingGallery::Targets
