/*
 * Gives each grinder skin a fixed 32-bit number and registers the enumerators with the runtime's
 * enum information.
 */
#pragma once
// GrinderSkinType: the grinder skins (Brindle::Paths::Skins gives their template postfixes).

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Brindle::Upgrade {

enum class GrinderSkinType : std::int32_t {
    None = 0,
    Purple = 1,
    Brown = 2,
    Blue = 3,
    Green = 4,
    Red = 5,
    Yellow = 6,
    Crystal = 7,
    LightBlue = 8,
    Space = 9,
    SpaceTurquoise = 10,
    // The values jump from 10 to 100, so they cannot serve as dense array indices.
    BonusKitchen = 100,
    BonusPirates = 101,
};
BRINDLE_ENUM(GrinderSkinType, "Brindle.Upgrade", "GrinderSkinType", None, Purple, Brown, Blue, Green, Red, Yellow,
             Crystal, LightBlue, Space, SpaceTurquoise, BonusKitchen, BonusPirates);

} // namespace Brindle::Upgrade
