#pragma once
// JudgeType: the judge characters of the bonus levels' show; the value picks the judge's object template.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Brindle::Characters::Judges {

enum class JudgeType : std::int32_t {
    None = 0,
    Bee = 1,
    Elf = 2,
    Engineer = 3,
    Girlcap = 4,
    Tamsel = 5,
    Jester = 6,
    King = 7,
    Magician = 8,
    Rabbit = 9,
    Santa = 10,
    Viking = 11,
    Witch = 12,
    Cook_00 = 13,
    Cook_01 = 14,
    Cook_02 = 15,
    Pirate_00 = 16,
    Pirate_01 = 17,
    Pirate_02 = 18,
    Pirate_03 = 19,
};
BRINDLE_ENUM(JudgeType, "Brindle.Characters.Judges", "JudgeType", None, Bee, Elf, Engineer, Girlcap, Tamsel, Jester,
             King, Magician, Rabbit, Santa, Viking, Witch, Cook_00, Cook_01, Cook_02, Pirate_00, Pirate_01, Pirate_02,
             Pirate_03);

} // namespace Brindle::Characters::Judges
