/*
 * Lists the cannon skins as fixed 32-bit values and registers the enumerators with the enum info.
 */
#pragma once
// CannonSkinType: the cannon skins; the name completes the cannon's template path.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Brindle::Upgrade {

enum class CannonSkinType : std::int32_t {
    None = 0,
    Star = 1,
    Speed = 2,
    American = 3,
    Gold = 4,
    Classic = 5,
    Crankle = 6,
    Fire = 7,
    YellowBlue = 8,
    Amphora = 9,
    Batcat = 10,
    Moon = 11,
    RedBlue = 12,
    RedGreen = 13,
    Shine = 14,
    Englishbreakfast = 15,
    // The values are not contiguous: they jump from 15 to 50 and from 52 to 100, so a loop
    // counting from 0 to the last value would meet numbers that are no skin.
    Hat_American = 50,
    Hat_Casino = 51,
    Hat_Violet = 52,
    Bonus_Kitchen = 100,
    Bonus_Pirates = 101,
};
// Names each enumerator a second time, so a new skin has to be added here as well as in the enum.
BRINDLE_ENUM(CannonSkinType, "Brindle.Upgrade", "CannonSkinType", None, Star, Speed, American, Gold, Classic, Crankle,
             Fire, YellowBlue, Amphora, Batcat, Moon, RedBlue, RedGreen, Shine, Englishbreakfast, Hat_American,
             Hat_Casino, Hat_Violet, Bonus_Kitchen, Bonus_Pirates);

} // namespace Brindle::Upgrade
