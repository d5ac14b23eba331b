#pragma once
// EnvironmentType: the level scenes. It picks the level template (Brindle::Paths::Levels), the level's trophy,
// the target sets and the judges' reactions.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Brindle::Level {

enum class EnvironmentType : std::int32_t {
    None = 0,
    DefaultBlue = 1,
    DefaultBrightBlue = 2,
    DefaultVioletBlue = 3,
    DefaultViolet = 4,
    DefaultLightGreen = 5,
    DefaultGreen = 6,
    DefaultYellow = 7,
    DefaultOrange = 8,
    BossPhone = 20,
    BossDiamond = 21,
    BossSafe = 22,
    BonusPirates = 30,
    BonusKitchen = 31,
};
BRINDLE_ENUM(EnvironmentType, "Brindle.Level", "EnvironmentType", None, DefaultBlue, DefaultBrightBlue,
             DefaultVioletBlue, DefaultViolet, DefaultLightGreen, DefaultGreen, DefaultYellow, DefaultOrange, BossPhone,
             BossDiamond, BossSafe, BonusPirates, BonusKitchen);

} // namespace Brindle::Level
