#include "game/play/targets/TargetApproachZone.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/services/ServicesHub.h"

BRINDLE_COMPONENT(Brindle::ShootingGallery::Targets::TargetApproachZone);

namespace Brindle::ShootingGallery::Targets {

void TargetApproachZone::Awake() {
    gameEventService = Gx::Services::ServicesHub::Instance().GameEventService();
}

// The shot's components (game/play/shooting) are not in the tree yet: until they are, nothing entering the zone is
// a shot, so nothing is reported.
void TargetApproachZone::OnTriggerEnter(Engine::Collider& /*other*/) {}

} // namespace Brindle::ShootingGallery::Targets
