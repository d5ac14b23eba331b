#pragma once
// What the shooting gallery reads of the level it plays in, in one place: the level's mode (which mode controller
// its root carries), the active grindable of its grinding controller, the boss launch's sector angle, and the
// targets factories of the mode controllers. Every function takes the level controller the level service answers.
//
// Thread: the main thread only.

#include "game/services/IShootingLevel.h"

namespace Brindle::Level {
class LevelController;
class ILevelService;
} // namespace Brindle::Level

namespace Brindle::Grinding {
class GrindableRoot;
} // namespace Brindle::Grinding

namespace Brindle::Modes::Boss {
class BossModeController;
} // namespace Brindle::Modes::Boss

namespace Brindle::ShootingGallery::Targets {
class ITargetsFactory;
} // namespace Brindle::ShootingGallery::Targets

namespace Brindle::ShootingGallery::ShootingLevel {

// The active level's controller; Runtime::InvalidOperationError when there is none.
Level::LevelController& ActiveLevel(Level::ILevelService& levelService);
Gx::Services::IShootingLevel::ModeKind GetMode(const Level::LevelController& level);
// The active grindable; Runtime::InvalidOperationError when the level has no grinding controller or no grindable.
Grinding::GrindableRoot& ActiveGrindable(const Level::LevelController& level);
// The boss mode controller; Runtime::InvalidOperationError outside boss levels.
Modes::Boss::BossModeController& BossMode(const Level::LevelController& level);
// The targets factories of the level's default and boss mode controllers (nullptr for a mode it does not have).
struct Factories {
    Targets::ITargetsFactory* defaultMode = nullptr;
    Targets::ITargetsFactory* bossMode = nullptr;
};
Factories TargetsFactories(const Level::LevelController& level);

} // namespace Brindle::ShootingGallery::ShootingLevel
