#pragma once
// AimZone: where a shot's power lands, Green the best and Yellow3 the worst; Last is another name of Yellow3.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Gx::Services {

enum class AimZone : std::int32_t {
    None = 0,
    Green = 1,
    LightGreen1 = 2,
    LightGreen2 = 3,
    Yellow1 = 4,
    Yellow2 = 5,
    Yellow3 = 6,
    Last = 6,
};
BRINDLE_ENUM(AimZone, "Gx.Services", "AimZone", None, Green, LightGreen1, LightGreen2, Yellow1, Yellow2, Yellow3, Last);

} // namespace Gx::Services
