#include "game/play/shooting/CannonAnimation.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "game/services/paths/Paths.h"

#include <utility>

BRINDLE_COMPONENT(Brindle::ShootingGallery::Cannon::CannonAnimation);
BRINDLE_ANIMATION_EVENT(Brindle::ShootingGallery::Cannon::CannonAnimation, ShotStart);
BRINDLE_ANIMATION_EVENT(Brindle::ShootingGallery::Cannon::CannonAnimation, ShotEnd);

namespace Brindle::ShootingGallery::Cannon {

std::int32_t CannonAnimation::Shot() {
    static const std::int32_t id = Engine::Animator::StringToHash("Shot");
    return id;
}

void CannonAnimation::Awake() {
    if (powerVfxRoot) {
        powerVfxRoot->SetActive(false);
    }
}

void CannonAnimation::PlayShotAnimations(std::function<void()> callback) {
    shotCallback = std::move(callback);
    animator->SetTrigger(Shot());
}

void CannonAnimation::ShotStart() {
    if (powerVfxRoot) {
        powerVfxRoot->SetActive(true);
    }
}

void CannonAnimation::ShotEnd() {
    if (powerVfxRoot) {
        powerVfxRoot->SetActive(false);
    }
    // A missing effect is logged by the loader; the shot goes on without it.
    if (const auto effect = Engine::Resources::Load<Engine::Template>(Paths::Vfx::CannonShot)) {
        Engine::Instantiate(effect, shotVfxRoot.Get(), false);
    }
    // Taken out before it runs: the shot is launched once per PlayShotAnimations, whatever the clip does later.
    std::function<void()> callback = std::exchange(shotCallback, nullptr);
    if (callback) {
        callback();
    }
}

} // namespace Brindle::ShootingGallery::Cannon
