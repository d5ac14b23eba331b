#pragma once
// ShopService: IShopService over the inventory, the player data (its Skins), the currencies and the event hub, with
// the shop data and the targets data (the targets owned from the start) from the data hub. The service hub builds
// it once; the catalogue is built by the constructor and lives for the run.
//
// Building the catalogue: the owned items are read from the inventory; one entry per cannon skin, grindable and
// grinder skin in ascending order of value, then the targets of the unlock order in its order, then the targets
// owned from the start in theirs; values that are none of the shop's (ShopCatalogue.h) are left out, and an item
// that is already in the catalogue is not added again (a target both in the unlock order and among the ones owned
// from the start has one entry). Owned entries are moved to the front, keeping their order.
//
// Star unlocks (ProgressUnlockItems(starsEarned)): with *stars* the balance, walk the unlock order over its locked
// entries (an entry that names no catalogue item is passed over like an owned one, so it never takes stars): each gets
// a step; an entry that costs more than *stars* ends the walk; else its cost is spent, it is unlocked without being
// selected, and *stars* falls by the cost. No step: the empty list. Else, when the walk ran past the end, *stars*
// becomes the last step's cost; the last step runs from max(0, stars - starsEarned) to min(stars, cost); when stars -
// starsEarned is below 0 and there are two steps or more, the step before it runs from max(0, stars + its cost -
// starsEarned) to its cost and both are returned, else only the last. Stars left over after the last entry stay in the
// balance.
//
// Thread: the main thread only.

#include "game/services/ICurrencyService.h"
#include "game/services/IPlayerDataService.h"
#include "game/services/TargetsData.h"
#include "game/services/events/IGameEventService.h"
#include "game/services/inventory/IInventoryService.h"
#include "game/services/shop/IShopService.h"
#include "game/services/shop/ShopData.h"

#include <array>
#include <memory>
#include <vector>

namespace Gx::Services {

class ShopService final : public IShopService {
public:
    BRINDLE_OBJECT(ShopService)

    // The kinds a random unlock can be bought for, in this order.
    static constexpr std::array<InventoryItemType, 3> ItemTypesUnlockableWithMoney{
        InventoryItemType::Grindable, InventoryItemType::Cannon, InventoryItemType::Grinder};

    // Takes the shop data and the targets data from the data hub; a missing shop data asset fails with
    // Runtime::InvalidOperationError.
    ShopService(std::shared_ptr<IInventoryService> inventory, std::shared_ptr<IPlayerDataService> playerDataService,
                std::shared_ptr<ICurrencyService> currencyService,
                std::shared_ptr<Brindle::Services::Events::IGameEventService> gameEventService);
    // The same over the given data (the targets data may be absent: no targets are owned from the start).
    ShopService(std::shared_ptr<IInventoryService> inventory, std::shared_ptr<IPlayerDataService> playerDataService,
                std::shared_ptr<ICurrencyService> currencyService,
                std::shared_ptr<Brindle::Services::Events::IGameEventService> gameEventService,
                std::shared_ptr<const Brindle::Data::Shop::ShopData> shopData,
                const std::shared_ptr<const Brindle::Data::Targets::TargetsData>& targetsData);

    std::vector<ShopItemPtr> AllItems() override { return allItems; }
    std::vector<ShopItemPtr> GetItems(InventoryItemType itemType) override;
    bool IsItemSelectable(const ShopItem& item) override;
    bool IsItemSelected(const ShopItem& item) override;
    bool TrySelectItem(const ShopItemPtr& item) override;
    bool TryUnlockItem(const ShopItemPtr& item, bool select) override;
    bool TryUnlockItem(const InventoryItemPtr& item, bool select) override;
    bool TryUnlockItem(InventoryItemType itemType, EnumValue itemEnum, bool select) override;
    bool TryUnlockItem(Brindle::Upgrade::CannonSkinType skin, bool select) override;
    bool TryUnlockItem(Brindle::Grinding::GrindableType grindable, bool select) override;
    bool TryUnlockItem(Brindle::Upgrade::GrinderSkinType skin, bool select) override;
    ShopItemPtr TryUnlockRandomItem(InventoryItemType itemType, bool select) override;
    ShopItemPtr TryBuyRandomItem(InventoryItemType itemType, bool select) override;
    bool HasNewItems() override;
    bool HasNewItems(InventoryItemType itemType) override;
    std::vector<ShopItemPtr> GetItemsToHighlight() override;
    void ResetNewItems() override;
    void ResetNewItems(InventoryItemType itemType) override;
    std::vector<UnlockItemProgress> ProgressUnlockItems(std::int32_t starsEarned) override;
    bool HasLockedItems() override;
    bool CanUnlockWithMoney(InventoryItemType itemType) override;
    bool IsUnlockWithMoneyAvailable(InventoryItemType itemType) override;
    std::vector<InventoryItemType> GetItemTypesUnlockWithMoneyAvailable() override;

private:
    void CollectAllItems(const Brindle::Data::Targets::TargetsData* targetsData);
    static ShopItemPtr Create(const InventoryItemPtr& item, const std::vector<InventoryItemPtr>& unlockedItems);
    ShopItemPtr FindEntry(const InventoryItem& item) const;
    // The catalogue entry of an unlock-order entry while it is locked; nullptr when owned or not in the catalogue.
    ShopItemPtr LockedEntryOf(const std::shared_ptr<Brindle::Data::Shop::UnlockOrders::IUnlockItem>& entry);
    void SortUnlockedFirst();

    std::shared_ptr<IInventoryService> inventory;
    std::shared_ptr<IPlayerDataService> playerDataService;
    std::shared_ptr<ICurrencyService> currencyService;
    std::shared_ptr<Brindle::Services::Events::IGameEventService> gameEventService;
    std::shared_ptr<const Brindle::Data::Shop::ShopData> shopData;
    std::vector<ShopItemPtr> allItems;
};
BRINDLE_TYPE(ShopService, "Gx.Services", "ShopService", Bases<IShopService>);

} // namespace Gx::Services
