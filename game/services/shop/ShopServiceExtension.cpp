/*
 * Answers questions about unlocked items by filtering the shop's list for one kind; the count and
 * the target check both rest on that filter.
 */
#include "game/services/shop/ShopServiceExtension.h"

#include "game/services/DataHub.h"

namespace Gx::Services {

std::size_t ShopServiceExtension::GetUnlockedCount(IShopService& shop, InventoryItemType itemType) {
    return GetUnlockedItems(shop, itemType).size();
}

std::vector<ShopItemPtr> ShopServiceExtension::GetUnlockedItems(IShopService& shop, InventoryItemType itemType) {
    std::vector<ShopItemPtr> unlocked;
    for (const ShopItemPtr& entry : shop.GetItems(itemType)) {
        if (entry->IsUnlocked) {
            unlocked.push_back(entry);
        }
    }
    return unlocked;
}

bool ShopServiceExtension::DidTargetsUnlockHappen(IShopService& shop) {
    const auto targets = Brindle::Data::DataHub::Instance().Targets();
    // With 3 targets owned from the start, 3 unlocked gives false and 4 gives true; without the
    // data one is enough.
    const std::size_t byDefault = targets == nullptr ? 0 : targets->TargetsUnlockedByDefault().size();
    return GetUnlockedCount(shop, InventoryItemType::Target) > byDefault;
}

} // namespace Gx::Services
