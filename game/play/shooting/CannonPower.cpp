#include "game/play/shooting/CannonPower.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/services/abtest/AbTestServiceExtension.h"

#include <cmath>

BRINDLE_COMPONENT(Brindle::ShootingGallery::Cannon::Angle::CannonPower);

namespace Brindle::ShootingGallery::Cannon::Angle {

float CannonPower::LegDuration(float multiplier) noexcept {
    const float m = std::isfinite(multiplier) && multiplier > 0.0F ? multiplier : 1.0F;
    return Duration / m;
}

void CannonPower::SetPowerTo(float endValue) {
    const float duration =
        LegDuration(Gx::Services::AbTestServiceExtension::GetAbTestDataOrDefaults()->cannonAngleArrowSpeedMultiplier);
    // One swing at a time: a load or Restart during a swing starts it afresh instead of running two legs at once.
    Engine::Tweens::Kill(this);
    Engine::Tweens::To([this] { return power; }, [this](float value) { power = value; }, endValue, duration)
        .SetEase(Engine::Tweens::defaultEase())
        .SetId(this)
        .OnComplete([this, endValue] { SetPowerTo(1.0F - endValue); });
}

void CannonPower::Restart() {
    power = 1.0F;
    SetPowerTo(0.0F);
}

void CannonPower::Stop() {
    Engine::Tweens::Kill(this);
}

void CannonPower::OnDestroy() {
    Engine::Tweens::Kill(this);
}

} // namespace Brindle::ShootingGallery::Cannon::Angle
