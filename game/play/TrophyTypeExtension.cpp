/*
 * Maps a level's environment to its trophy with a stateless switch; LevelController stores the
 * answer while it initializes.
 */
#include "game/play/TrophyTypeExtension.h"

namespace Brindle::Trophies::TrophyTypeExtension {

TrophyType GetTrophyTypeByEnvironment(Level::EnvironmentType environmentType) {
    using Level::EnvironmentType;
    switch (environmentType) {
    case EnvironmentType::BossPhone:
        return TrophyType::Boss_Phone;
    case EnvironmentType::BossDiamond:
        return TrophyType::Boss_Diamond;
    case EnvironmentType::BossSafe:
        return TrophyType::Boss_Safe;
    case EnvironmentType::BonusPirates:
        return TrophyType::Bonus_Pirates;
    case EnvironmentType::BonusKitchen:
        return TrophyType::Bonus_Kitchen;
    // Takes in the environments without a trophy, and also a new one until it gets its own case
    // above.
    default:
        return TrophyType::None;
    }
}

} // namespace Brindle::Trophies::TrophyTypeExtension
