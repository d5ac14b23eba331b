#pragma once
// ShopServiceExtension: counts over any shop's catalogue: the unlocked entries of a kind (their number, and a new
// list of them in catalogue order), and whether more targets are unlocked than every player owns from the start
// (the targets data's list; none when the data is missing).
//
// Thread: the main thread only.

#include "game/services/shop/IShopService.h"

#include <cstddef>
#include <vector>

namespace Gx::Services {

class ShopServiceExtension final {
public:
    ShopServiceExtension() = delete;

    static std::size_t GetUnlockedCount(IShopService& shop, InventoryItemType itemType);
    static std::vector<ShopItemPtr> GetUnlockedItems(IShopService& shop, InventoryItemType itemType);
    static bool DidTargetsUnlockHappen(IShopService& shop);
};

} // namespace Gx::Services
