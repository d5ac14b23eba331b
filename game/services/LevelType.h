#pragma once
// LevelType: the kinds of level in the level sequence.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Brindle::Level {

enum class LevelType : std::int32_t { None = 0, Default = 1, Bonus = 2, Boss = 3 };
BRINDLE_ENUM(LevelType, "Brindle.Level", "LevelType", None, Default, Bonus, Boss);

} // namespace Brindle::Level
