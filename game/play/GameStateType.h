#pragma once
// GameStateType: the top-level states of the game. Reset is transient: it is announced, never stored.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Brindle::Game {

enum class GameStateType : std::int32_t {
    None = 0,
    Reset = 1,
    Menu = 2,
    Grinding = 3,
    ShootingGallery = 4,
    Result = 5,
    Shop = 6,
};
BRINDLE_ENUM(GameStateType, "Brindle.Game", "GameStateType", None, Reset, Menu, Grinding, ShootingGallery, Result,
             Shop);

} // namespace Brindle::Game
