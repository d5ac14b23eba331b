#pragma once
// What the shooting gallery reads of the level it plays in, in one place: the level's mode (the IShootingMode its
// root carries, IShootingMode.h), the active grindable of its grinding controller, the boss mode, and the targets
// factory of the mode. Every function takes the level controller the level service answers.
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

namespace Brindle::ShootingGallery {
class IBossShootingMode;
} // namespace Brindle::ShootingGallery

namespace Brindle::ShootingGallery::Targets {
class ITargetsFactory;
} // namespace Brindle::ShootingGallery::Targets

namespace Brindle::ShootingGallery::ShootingLevel {

// The active level's controller; Runtime::InvalidOperationError when there is none.
Level::LevelController& ActiveLevel(Level::ILevelService& levelService);
// The kind of the level's mode; None when its root carries no mode.
Gx::Services::IShootingLevel::ModeKind GetMode(const Level::LevelController& level);
// The active grindable; Runtime::InvalidOperationError when the level has no grinding controller or no grindable.
Grinding::GrindableRoot& ActiveGrindable(const Level::LevelController& level);
// The boss mode; Runtime::InvalidOperationError outside boss levels.
IBossShootingMode& BossMode(const Level::LevelController& level);
// The targets factory of the level's mode, as the default or the boss mode's (nullptr for the mode it does not
// have, and both nullptr while the mode offers none).
struct Factories {
    Targets::ITargetsFactory* defaultMode = nullptr;
    Targets::ITargetsFactory* bossMode = nullptr;
};
Factories TargetsFactories(const Level::LevelController& level);

} // namespace Brindle::ShootingGallery::ShootingLevel
