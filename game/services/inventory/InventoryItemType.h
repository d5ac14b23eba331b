#pragma once
// InventoryItemType: the kinds of things the player can own; each kind but None has the enumeration of its values
// (InventoryItem::ItemTypeToEnum): Cannon the cannon skins, Grindable the grindables, Grinder the grinder skins,
// Target the target kinds.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Gx::Services {

enum class InventoryItemType : std::int32_t {
    None = 0,
    Cannon = 1,
    Grindable = 2,
    Grinder = 3,
    Target = 4,
};
BRINDLE_ENUM(InventoryItemType, "Gx.Services", "InventoryItemType", None, Cannon, Grindable, Grinder, Target);

} // namespace Gx::Services
