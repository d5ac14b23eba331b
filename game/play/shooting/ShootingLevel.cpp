#include "game/play/shooting/ShootingLevel.h"

#include "game/play/LevelController.h"
#include "game/play/grinding/GrindableRoot.h"
#include "game/play/grinding/GrindingController.h"
#include "game/play/modes/BossModeController.h"
#include "game/play/modes/DefaultModeController.h"
#include "game/play/targets/ITargetsFactory.h"
#include "game/services/ILevelService.h"
#include "runtime/Errors.h"

#include <memory>
#include <type_traits>

namespace Brindle::ShootingGallery::ShootingLevel {

using ModeKind = Gx::Services::IShootingLevel::ModeKind;

Level::LevelController& ActiveLevel(Level::ILevelService& levelService) {
    auto* level = dynamic_cast<Level::LevelController*>(levelService.ActiveLevel());
    if (level == nullptr) {
        throw Runtime::InvalidOperationError("There is no active level.");
    }
    return *level;
}

ModeKind GetMode(const Level::LevelController& level) {
    if (level.GetComponent<Modes::Default::DefaultModeController>() != nullptr) {
        return ModeKind::Default;
    }
    if (level.GetComponent<Modes::Boss::BossModeController>() != nullptr) {
        return ModeKind::Boss;
    }
    return ModeKind::None;
}

Grinding::GrindableRoot& ActiveGrindable(const Level::LevelController& level) {
    const auto* grinding = level.GetComponent<Grinding::GrindingController>();
    Grinding::GrindableRoot* grindable = grinding != nullptr ? grinding->ActiveGrindable() : nullptr;
    if (grindable == nullptr) {
        throw Runtime::InvalidOperationError("The level has no active grindable.");
    }
    return *grindable;
}

Modes::Boss::BossModeController& BossMode(const Level::LevelController& level) {
    auto* boss = level.GetComponent<Modes::Boss::BossModeController>();
    if (boss == nullptr) {
        throw Runtime::InvalidOperationError("The level has no boss mode controller.");
    }
    return *boss;
}

namespace {

// The factory behind a pointer or a smart pointer.
template <class P> Targets::ITargetsFactory* Raw(const P& factory) {
    if constexpr (std::is_pointer_v<P>) {
        return factory;
    } else {
        return factory.get();
    }
}

// A mode controller's targets factory, through its TargetsFactory() once it offers one.
template <class Mode> Targets::ITargetsFactory* FactoryOf(const Mode* mode) {
    if constexpr (requires { mode->TargetsFactory(); }) {
        return mode != nullptr ? Raw(mode->TargetsFactory()) : nullptr;
    } else {
        return nullptr;
    }
}

} // namespace

Factories TargetsFactories(const Level::LevelController& level) {
    return {FactoryOf(level.GetComponent<Modes::Default::DefaultModeController>()),
            FactoryOf(level.GetComponent<Modes::Boss::BossModeController>())};
}

} // namespace Brindle::ShootingGallery::ShootingLevel
