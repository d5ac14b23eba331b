#pragma once
// ItemType: whether an item a character raises is a plain score table (Regular) or a silly one.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Brindle::Characters {

enum class ItemType : std::int32_t {
    None = 0,
    Regular = 1,
    Silly = 2,
};
BRINDLE_ENUM(ItemType, "Brindle.Characters", "ItemType", None, Regular, Silly);

} // namespace Brindle::Characters
