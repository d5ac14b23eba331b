#pragma once
// TargetDef: the record every target of a shooting-gallery row carries, added at run time by the row's factory
// (DefaultModeTargetsFactory, BossModeTargetsFactory): its place in the row, kind, health, money, finish flag and
// the level colour of its slot.
//
// Initialize(index, type, health, moneyReward, isFinish, levelColor) stores the values (the key box's health is
// always 0: it is there to be hit, not to take damage) and binds every active TargetHealthBar below the target,
// which takes the health just set as its full value. DecreaseHealth(amount) lowers the health, never below 0,
// marks WasHealthDecreasedToZero once a call leaves it at 0 (also for a target that started at 0) and raises
// HealthChanged(target, previous health) only when the health changed.
//
// Of(object): the TargetDef on the object or its nearest parent that has one. IsTargetOf(object, target): whether
// that is the given target (never for none); every component of a target that reacts to a shot event asks it of
// the event's target.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/math/Color.h"
#include "game/services/TargetType.h"
#include "runtime/Event.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <optional>

namespace Engine {
class GameObject;
}

namespace Brindle::ShootingGallery::Targets {

class TargetDef final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(TargetDef)

    // (the target, its health before the change).
    Runtime::Event<TargetDef&, float> HealthChanged;

    void Initialize(std::int32_t index, TargetType targetType, float health, std::int32_t moneyReward, bool isFinish,
                    std::optional<Engine::Color> levelColor);
    void DecreaseHealth(float amount);

    std::int32_t Index() const noexcept { return index; }
    ShootingGallery::Targets::TargetType TargetType() const noexcept { return targetType; }
    float Health() const noexcept { return health; }
    std::int32_t MoneyReward() const noexcept { return moneyReward; }
    bool IsFinish() const noexcept { return isFinish; }
    const std::optional<Engine::Color>& LevelColor() const noexcept { return levelColor; }
    bool WasHealthDecreasedToZero() const noexcept { return wasHealthDecreasedToZero; }
    bool IsKey() const noexcept { return targetType == TargetType::Surprise_KeyBox; }
    std::int32_t KeysReward() const noexcept { return IsKey() ? 1 : 0; }

    // The TargetDef on the object or its nearest parent that has one; nullptr when none has.
    static TargetDef* Of(const Engine::GameObject& object);
    static bool IsTargetOf(const Engine::GameObject& object, const TargetDef* target);

private:
    std::int32_t index = 0;
    ShootingGallery::Targets::TargetType targetType = TargetType::None;
    float health = 0.0F;
    std::int32_t moneyReward = 0;
    bool isFinish = false;
    std::optional<Engine::Color> levelColor;
    bool wasHealthDecreasedToZero = false;

    BRINDLE_FIELDS(TargetDef)
};
BRINDLE_TYPE(TargetDef, "Brindle.ShootingGallery.Targets", "TargetDef", Bases<Engine::Behaviour>);

} // namespace Brindle::ShootingGallery::Targets
