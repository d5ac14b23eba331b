/*
 * Turns trigger contacts into approach events by passing each contact through filters in turn: it
 * must belong to a shot not yet reported, the zone must sit on a target, and the flight axis must
 * meet that target. Awake fetches the event service that the last step needs.
 */
#include "game/play/targets/TargetApproachZone.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/play/targets/ITargetShot.h"
#include "game/play/targets/TargetDef.h"
#include "game/play/targets/TargetSurface.h"
#include "game/services/ServicesHub.h"

#include <algorithm>

BRINDLE_COMPONENT(Brindle::ShootingGallery::Targets::TargetApproachZone);

namespace Brindle::ShootingGallery::Targets {

void TargetApproachZone::Awake() {
    gameEventService = Gx::Services::ServicesHub::Instance().GameEventService();
}

void TargetApproachZone::OnTriggerEnter(Engine::Collider& other) {
    const auto* shot = other.gameObject()->GetComponentInParent<ITargetShot>(true);
    if (shot == nullptr) {
        return;
    }
    const Engine::Transform& axis = shot->FlightAxis();
    // Every collider of the shot enters on its own; the shot is reported once.
    std::erase_if(reportedShots, [](const Engine::Ref<const Engine::Transform>& reported) { return !reported; });
    // A shot is recognised by its flight axis transform, so all its colliders must lead to the
    // same one.
    if (std::find(reportedShots.begin(), reportedShots.end(), Engine::Ref<const Engine::Transform>(&axis)) !=
        reportedShots.end()) {
        return;
    }
    TargetDef* target = TargetDef::Of(*gameObject());
    if (target == nullptr) {
        return;
    }
    Engine::RaycastHit hit;
    // A miss leaves the shot unrecorded, so another of its colliders entering later can still
    // report it.
    if (!TargetSurface::TryFindGrindableHit(axis, *target, hit)) {
        return;
    }
    // Recorded before the event is raised, so the shot already counts as reported while handlers
    // run.
    reportedShots.emplace_back(&axis);
    gameEventService->GetShootEvents().ApproachTarget(
        {Engine::Ref<TargetDef>(target), (axis.position() - hit.point).magnitude()});
}

} // namespace Brindle::ShootingGallery::Targets
