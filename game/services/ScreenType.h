#pragma once
// ScreenType: the full screens. The presentation builds them, but the screen service and the resource paths of
// the game services name them, so the enumeration stands here, below both. The name completes the screen's
// template path (Brindle::Paths::Screens::Get).

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Gx::Gui {

enum class ScreenType : std::int32_t {
    None = 0,
    Menu = 1,
    Grinding = 2,
    ShootingGallery = 3,
    Result = 4,
    Shop = 5,
    Chests = 6,
    NewTrophy = 7,
    SingleChest = 8,
};
BRINDLE_ENUM(ScreenType, "Gx.Gui", "ScreenType", None, Menu, Grinding, ShootingGallery, Result, Shop, Chests, NewTrophy,
             SingleChest);

} // namespace Gx::Gui
