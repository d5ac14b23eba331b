#pragma once
// MainCharacterType: which main character the lobby shows.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Gx::Services {

enum class MainCharacterType : std::int32_t { None = 0, Kerrow = 1, Pemo = 2 };
BRINDLE_ENUM(MainCharacterType, "Gx.Services", "MainCharacterType", None, Kerrow, Pemo);

} // namespace Gx::Services
