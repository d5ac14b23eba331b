/*
 * Fills in a target's record, applies damage to it, and lets other components find the target they
 * belong to. Initialize stores the values before it binds the health bars, because each bar reads
 * Health() for its full value.
 */
#include "game/play/targets/TargetDef.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/play/targets/TargetHealthBar.h"

#include <algorithm>

BRINDLE_COMPONENT(Brindle::ShootingGallery::Targets::TargetDef);

namespace Brindle::ShootingGallery::Targets {

void TargetDef::Initialize(std::int32_t newIndex, ShootingGallery::Targets::TargetType newType, float newHealth,
                           std::int32_t newMoneyReward, bool newIsFinish, std::optional<Engine::Color> newLevelColor) {
    index = newIndex;
    targetType = newType;
    health = newType == TargetType::Surprise_KeyBox ? 0.0F : newHealth;
    moneyReward = newMoneyReward;
    isFinish = newIsFinish;
    levelColor = newLevelColor;
    // Only the bars that show now are bound; an inactive one keeps whatever it had.
    for (TargetHealthBar* bar : gameObject()->GetComponentsInChildren<TargetHealthBar>()) {
        if (bar->isActiveAndEnabled()) {
            bar->Initialize(*this);
        }
    }
}

void TargetDef::DecreaseHealth(float amount) {
    const float previous = health;
    // From 10 health, an amount of 4 leaves 6 and raises the event with 10; a further 25 leaves 0,
    // sets the flag and raises it with 6.
    health = std::max(0.0F, previous - amount);
    if (health <= 0.0F) {
        wasHealthDecreasedToZero = true;
    }
    if (health != previous) {
        HealthChanged.Invoke(*this, previous);
    }
}

TargetDef* TargetDef::Of(const Engine::GameObject& object) {
    return object.GetComponentInParent<TargetDef>(true);
}

bool TargetDef::IsTargetOf(const Engine::GameObject& object, const TargetDef* target) {
    // The null test is needed because Of gives nullptr for an object outside any target, and two
    // nulls would otherwise match.
    return target != nullptr && Of(object) == target;
}

} // namespace Brindle::ShootingGallery::Targets
