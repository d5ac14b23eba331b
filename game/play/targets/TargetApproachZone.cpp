#include "game/play/targets/TargetApproachZone.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/play/shooting/CannonShot.h"
#include "game/play/targets/TargetDef.h"
#include "game/services/ServicesHub.h"

#include <algorithm>

BRINDLE_COMPONENT(Brindle::ShootingGallery::Targets::TargetApproachZone);

namespace Brindle::ShootingGallery::Targets {

void TargetApproachZone::Awake() {
    gameEventService = Gx::Services::ServicesHub::Instance().GameEventService();
}

void TargetApproachZone::OnTriggerEnter(Engine::Collider& other) {
    auto* shot = other.gameObject()->GetComponentInParent<Cannon::CannonShot>(true);
    if (shot == nullptr) {
        return;
    }
    Engine::Transform* shotTransform = shot->transform();
    // Every collider of the shot enters on its own; the shot is reported once.
    std::erase_if(reportedShots, [](const Engine::Ref<Engine::Transform>& reported) { return !reported; });
    if (std::find(reportedShots.begin(), reportedShots.end(), Engine::Ref<Engine::Transform>(shotTransform)) !=
        reportedShots.end()) {
        return;
    }
    TargetDef* target = TargetDef::Of(*gameObject());
    if (target == nullptr) {
        return;
    }
    Engine::RaycastHit hit;
    if (!Cannon::CannonShot::TryFindGrindableHit(*shotTransform, *target, hit)) {
        return;
    }
    reportedShots.emplace_back(shotTransform);
    gameEventService->GetShootEvents().ApproachTarget(
        {Engine::Ref<TargetDef>(target), (shotTransform->position() - hit.point).magnitude()});
}

} // namespace Brindle::ShootingGallery::Targets
