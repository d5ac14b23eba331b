/*
 * Finds the level's parts for the shooting side by looking up components on the level itself.
 * Nothing is cached, so each call sees the current state. A missing level, grindable or boss mode
 * throws, which lets those functions return references; a missing mode is an ordinary answer, None
 * or two null factories.
 */
#include "game/play/shooting/ShootingLevel.h"

#include "game/play/LevelController.h"
#include "game/play/grinding/GrindableRoot.h"
#include "game/play/grinding/GrindingController.h"
#include "game/play/shooting/IShootingMode.h"
#include "game/services/ILevelService.h"
#include "runtime/Errors.h"

namespace Brindle::ShootingGallery::ShootingLevel {

using ModeKind = Gx::Services::IShootingLevel::ModeKind;

Level::LevelController& ActiveLevel(Level::ILevelService& levelService) {
    // The cast gives null both when there is no level and when it is of another type, so both end
    // in the same error.
    auto* level = dynamic_cast<Level::LevelController*>(levelService.ActiveLevel());
    if (level == nullptr) {
        throw Runtime::InvalidOperationError("There is no active level.");
    }
    return *level;
}

ModeKind GetMode(const Level::LevelController& level) {
    const auto* mode = level.GetComponent<IShootingMode>();
    return mode != nullptr ? mode->Kind() : ModeKind::None;
}

Grinding::GrindableRoot& ActiveGrindable(const Level::LevelController& level) {
    const auto* grinding = level.GetComponent<Grinding::GrindingController>();
    Grinding::GrindableRoot* grindable = grinding != nullptr ? grinding->ActiveGrindable() : nullptr;
    if (grindable == nullptr) {
        throw Runtime::InvalidOperationError("The level has no active grindable.");
    }
    return *grindable;
}

IBossShootingMode& BossMode(const Level::LevelController& level) {
    auto* boss = level.GetComponent<IBossShootingMode>();
    if (boss == nullptr) {
        throw Runtime::InvalidOperationError("The level has no boss mode controller.");
    }
    return *boss;
}

Factories TargetsFactories(const Level::LevelController& level) {
    const auto* mode = level.GetComponent<IShootingMode>();
    if (mode == nullptr) {
        return {};
    }
    // At most one slot is filled, and the slot tells the mode. A boss level whose factory is still
    // null gives two nulls, the same as no mode.
    Targets::ITargetsFactory* factory = mode->TargetsFactory();
    switch (mode->Kind()) {
    case ModeKind::Default:
        return {factory, nullptr};
    case ModeKind::Boss:
        return {nullptr, factory};
    default:
        return {};
    }
}

} // namespace Brindle::ShootingGallery::ShootingLevel
