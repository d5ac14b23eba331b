#pragma once
// ShopItem: one entry of the shop's catalogue: its item, whether the player owns it, and whether it was unlocked in
// this run and not yet shown (IsNew, memory only). The shop service keeps one object per entry for the whole run and
// changes only its flags; the shop's events carry these objects.
//
// Thread: the main thread only.

#include "game/services/inventory/InventoryItem.h"

#include <memory>
#include <string>

namespace Gx::Services {

class ShopItem final {
public:
    ShopItem(std::shared_ptr<const Gx::Services::InventoryItem> item, bool isUnlocked)
        : InventoryItem(std::move(item)), IsUnlocked(isUnlocked) {}

    std::shared_ptr<const Gx::Services::InventoryItem> InventoryItem;
    bool IsUnlocked = false;
    bool IsNew = false;

    // "<item> Unlocked: <True|False> New: <True|False>", the item in its "Cannon_Star" form.
    std::string ToString() const {
        return InventoryItem->ToString() + " Unlocked: " + (IsUnlocked ? "True" : "False") +
               " New: " + (IsNew ? "True" : "False");
    }
};

using ShopItemPtr = std::shared_ptr<ShopItem>;

} // namespace Gx::Services
