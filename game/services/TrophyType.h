#pragma once
// TrophyType: the trophy of each bonus and boss environment; default levels have none.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Brindle::Trophies {

enum class TrophyType : std::int32_t {
    None = 0,
    Bonus_Kitchen = 1,
    Bonus_Pirates = 100,
    Boss_Phone = 200,
    Boss_Diamond = 300,
    Boss_Safe = 400,
};
BRINDLE_ENUM(TrophyType, "Brindle.Trophies", "TrophyType", None, Bonus_Kitchen, Bonus_Pirates, Boss_Phone, Boss_Diamond,
             Boss_Safe);

} // namespace Brindle::Trophies
