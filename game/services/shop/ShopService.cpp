/*
 * Keeps the shop's catalogue in step with the inventory and runs selection, unlocking and payment
 * over it. The constructor builds the list once; afterwards only the entries' flags and their
 * order change. The unlock overloads, the random unlock and the star unlocks all end in the
 * TryUnlockItem that takes a ShopItem, which adds to the inventory, sets the flags, re-sorts,
 * optionally selects and then raises the event. Paid paths check the balance before they spend.
 */
#include "game/services/shop/ShopService.h"

#include "engine/core/Debug.h"
#include "framework/util/ArrayExtension.h"
#include "game/services/DataHub.h"
#include "game/services/shop/ShopCatalogue.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <utility>

namespace Gx::Services {

namespace {

using Brindle::Data::Shop::ShopData;
using Brindle::Data::Targets::TargetsData;
using Brindle::Grinding::GrindableType;
using Brindle::ShootingGallery::Targets::TargetType;
using Brindle::Upgrade::CannonSkinType;
using Brindle::Upgrade::GrinderSkinType;

// The shop data is required, so its absence throws here, before the delegated constructor's own
// argument checks can run.
std::shared_ptr<const ShopData> HubShopData() {
    auto data = Brindle::Data::DataHub::Instance().Shop();
    if (data == nullptr) {
        throw Runtime::InvalidOperationError("The shop data asset is missing: the shop cannot build its catalogue.");
    }
    return data;
}

// Adds the values in ascending order, which becomes the catalogue order within a kind. Nothing is
// filtered here; CollectAllItems drops the values that may not be sold.
template <class E> void AppendEveryValue(InventoryItemType itemType, std::vector<InventoryItemPtr>& items) {
    for (const auto& entry : Runtime::EnumInfoOf<E>().SortedByValue()) {
        const auto value = static_cast<E>(static_cast<std::int32_t>(entry.value));
        items.push_back(std::make_shared<const InventoryItem>(itemType, value));
    }
}

void Require(const void* argument, const char* name) {
    if (argument == nullptr) {
        throw Runtime::ArgumentNullError(name);
    }
}

} // namespace

// Takes both data assets from the hub and delegates. The target data may be null, which just
// leaves out the targets owned from the start.
ShopService::ShopService(std::shared_ptr<IInventoryService> inventory,
                         std::shared_ptr<IPlayerDataService> playerDataService,
                         std::shared_ptr<ICurrencyService> currencyService,
                         std::shared_ptr<Brindle::Services::Events::IGameEventService> gameEventService)
    : ShopService(std::move(inventory), std::move(playerDataService), std::move(currencyService),
                  std::move(gameEventService), HubShopData(), Brindle::Data::DataHub::Instance().Targets()) {}

ShopService::ShopService(std::shared_ptr<IInventoryService> inventory,
                         std::shared_ptr<IPlayerDataService> playerDataService,
                         std::shared_ptr<ICurrencyService> currencyService,
                         std::shared_ptr<Brindle::Services::Events::IGameEventService> gameEventService,
                         std::shared_ptr<const ShopData> shopData,
                         const std::shared_ptr<const TargetsData>& targetsData)
    : inventory(std::move(inventory)), playerDataService(std::move(playerDataService)),
      currencyService(std::move(currencyService)), gameEventService(std::move(gameEventService)),
      shopData(std::move(shopData)) {
    // The parameters share the members' names and have been moved from, so the checks must go
    // through this->. They also have to precede CollectAllItems, which uses the inventory and the
    // shop data.
    Require(this->inventory.get(), "inventory");
    Require(this->playerDataService.get(), "playerDataService");
    Require(this->currencyService.get(), "currencyService");
    Require(this->gameEventService.get(), "gameEventService");
    Require(this->shopData.get(), "shopData");
    CollectAllItems(targetsData.get());
}

// [SECTION] The catalogue

void ShopService::CollectAllItems(const TargetsData* targetsData) {
    const std::vector<InventoryItemPtr>& unlockedItems = inventory->GetAllItems();
    std::vector<InventoryItemPtr> items;
    AppendEveryValue<CannonSkinType>(InventoryItemType::Cannon, items);
    AppendEveryValue<GrindableType>(InventoryItemType::Grindable, items);
    AppendEveryValue<GrinderSkinType>(InventoryItemType::Grinder, items);
    for (const auto& entry : shopData->UnlockOrder()) {
        if (entry == nullptr) {
            continue;
        }
        auto item = entry->CreateInventoryItem();
        // Only targets are taken from the unlock order, because the skins it names were already
        // considered when all the enumeration values were added.
        if (item != nullptr && item->ItemType() == InventoryItemType::Target) {
            items.push_back(std::move(item));
        }
    }
    if (targetsData != nullptr) {
        for (const TargetType type : targetsData->TargetsUnlockedByDefault()) {
            items.push_back(std::make_shared<const InventoryItem>(InventoryItemType::Target, type));
        }
    }
    allItems.clear();
    for (const InventoryItemPtr& item : items) {
        const EnumValue value = item->AsEnum();
        // The name rule applies to every candidate, targets included, so an unlock order entry
        // with an excluded name gets no catalogue entry and is later passed over by the star
        // unlocks.
        if (!Brindle::Data::Shop::ShopCatalogue::IsCatalogueValue(*value.Enum(), value.Value())) {
            continue;
        }
        // One entry per item: the same target may stand in the unlock order and among those owned from the start.
        if (std::any_of(allItems.begin(), allItems.end(),
                        [&item](const ShopItemPtr& entry) { return entry->InventoryItem->Equals(*item); })) {
            continue;
        }
        allItems.push_back(Create(item, unlockedItems));
    }
    SortUnlockedFirst();
}

// Ownership is read from the inventory once, at building. IsNew keeps its default of false, so
// items owned before this run are not highlighted.
ShopItemPtr ShopService::Create(const InventoryItemPtr& item, const std::vector<InventoryItemPtr>& unlockedItems) {
    const bool owned = std::any_of(unlockedItems.begin(), unlockedItems.end(),
                                   [&item](const InventoryItemPtr& held) { return held->Equals(*item); });
    return std::make_shared<ShopItem>(item, owned);
}

void ShopService::SortUnlockedFirst() {
    // Callers hold copies of the list (AllItems), so it is re-sorted in place.
    std::stable_partition(allItems.begin(), allItems.end(), [](const ShopItemPtr& entry) { return entry->IsUnlocked; });
}

std::vector<ShopItemPtr> ShopService::GetItems(InventoryItemType itemType) {
    std::vector<ShopItemPtr> items;
    for (const ShopItemPtr& entry : allItems) {
        if (entry->InventoryItem->ItemType() == itemType) {
            items.push_back(entry);
        }
    }
    return items;
}

// Compares by item content rather than by pointer, so any equal item leads to the one shared
// entry; nullptr means the catalogue does not have it.
ShopItemPtr ShopService::FindEntry(const InventoryItem& item) const {
    const auto found = std::find_if(allItems.begin(), allItems.end(),
                                    [&item](const ShopItemPtr& entry) { return entry->InventoryItem->Equals(item); });
    return found == allItems.end() ? nullptr : *found;
}

// Gives nullptr for a null entry, an entry without an item, an item outside the catalogue and one
// already owned. ProgressUnlockItems and HasLockedItems both rely on it, so they agree on what is
// still to be unlocked.
ShopItemPtr ShopService::LockedEntryOf(const std::shared_ptr<Brindle::Data::Shop::UnlockOrders::IUnlockItem>& entry) {
    if (entry == nullptr) {
        return nullptr;
    }
    const InventoryItemPtr item = entry->CreateInventoryItem();
    ShopItemPtr catalogueEntry = item == nullptr ? nullptr : FindEntry(*item);
    return catalogueEntry != nullptr && !catalogueEntry->IsUnlocked ? catalogueEntry : nullptr;
}

// [SECTION] Selection

bool ShopService::IsItemSelectable(const ShopItem& item) {
    switch (item.InventoryItem->ItemType()) {
    case InventoryItemType::Cannon:
    case InventoryItemType::Grindable:
    case InventoryItemType::Grinder:
        return true;
    case InventoryItemType::Target:
        return false;
    default:
        throw Runtime::InvalidOperationError("The item " + item.InventoryItem->ToString() + " has no selectable kind.");
    }
}

bool ShopService::IsItemSelected(const ShopItem& item) {
    const InventoryItem& inventoryItem = *item.InventoryItem;
    const auto skins = playerDataService->Skins();
    switch (inventoryItem.ItemType()) {
    case InventoryItemType::Cannon:
        return inventoryItem.AsCannonSkin() == skins->CannonSkin();
    case InventoryItemType::Grindable:
        return inventoryItem.AsGrindable() == skins->GrindableSkin();
    case InventoryItemType::Grinder:
        return inventoryItem.AsGrinderSkin() == skins->GrinderSkin();
    case InventoryItemType::Target:
        return false;
    default:
        throw Runtime::InvalidOperationError("The item " + inventoryItem.ToString() + " has no selectable kind.");
    }
}

bool ShopService::TrySelectItem(const ShopItemPtr& item) {
    Require(item.get(), "item");
    // The lock test comes first, so a locked item of an unknown kind gives false, whereas an
    // unlocked one makes IsItemSelectable throw.
    if (!item->IsUnlocked || !IsItemSelectable(*item)) {
        return false;
    }
    const EnumValue value = item->InventoryItem->AsEnum();
    const auto skins = playerDataService->Skins();
    // The setter is chosen by the enumeration type that the value carries, not by the item's kind.
    if (value.Is<CannonSkinType>()) {
        skins->SetCannonSkin(value.As<CannonSkinType>());
    } else if (value.Is<GrinderSkinType>()) {
        skins->SetGrinderSkin(value.As<GrinderSkinType>());
    } else if (value.Is<GrindableType>()) {
        skins->SetGrindableSkin(value.As<GrindableType>());
    } else {
        throw Runtime::InvalidOperationError("The item " + item->InventoryItem->ToString() + " is no skin.");
    }
    // Raised after the skin is stored, so handlers read the new selection. Selecting the current
    // skin again also raises it, since nothing compares the two.
    gameEventService->GetShopEvents().SelectItem(item);
    return true;
}

// [SECTION] Unlocking

bool ShopService::TryUnlockItem(const ShopItemPtr& item, bool select) {
    Require(item.get(), "item");
    // The caller's object may be a temporary or a copy, so the flags are set on the catalogue's
    // own entry, which is also the one the events carry.
    const ShopItemPtr entry = FindEntry(*item->InventoryItem);
    if (entry == nullptr) {
        Engine::Debug::LogWarning("[ShopService] " + item->InventoryItem->ToString() +
                                  " is not in the shop's catalogue: it is not unlocked.");
        return false;
    }
    // The inventory decides: if it refuses the item, no flag changes, nothing is re-sorted and no
    // event is raised.
    if (!inventory->TryAddItem(entry->InventoryItem, true)) {
        return false;
    }
    // Must be set before the next steps, as the sort groups by this flag and TrySelectItem refuses
    // a locked entry.
    entry->IsUnlocked = true;
    entry->IsNew = true;
    SortUnlockedFirst();
    if (select) {
        // The result is ignored on purpose of the flow: a target cannot be selected, yet its
        // unlock still counts as a success.
        TrySelectItem(entry);
    }
    // Comes last, so handlers find the inventory, the flags, the order and the selection already
    // up to date.
    gameEventService->GetShopEvents().UnlockItem(entry);
    return true;
}

bool ShopService::TryUnlockItem(const InventoryItemPtr& item, bool select) {
    Require(item.get(), "item");
    // The wrapper only carries the item into the lookup; its false flag is never read, so an owned
    // item is still refused by the inventory.
    return TryUnlockItem(std::make_shared<ShopItem>(item, false), select);
}

bool ShopService::TryUnlockItem(InventoryItemType itemType, EnumValue itemEnum, bool select) {
    return TryUnlockItem(std::make_shared<const InventoryItem>(itemType, itemEnum), select);
}

bool ShopService::TryUnlockItem(CannonSkinType skin, bool select) {
    return TryUnlockItem(InventoryItemType::Cannon, skin, select);
}

bool ShopService::TryUnlockItem(GrindableType grindable, bool select) {
    return TryUnlockItem(InventoryItemType::Grindable, grindable, select);
}

bool ShopService::TryUnlockItem(GrinderSkinType skin, bool select) {
    return TryUnlockItem(InventoryItemType::Grinder, skin, select);
}

ShopItemPtr ShopService::TryUnlockRandomItem(InventoryItemType itemType, bool select) {
    std::vector<ShopItemPtr> locked;
    // Works on the copy from GetItems, so the re-sort during the unlock cannot disturb the
    // candidates.
    for (const ShopItemPtr& entry : GetItems(itemType)) {
        if (!entry->IsUnlocked) {
            locked.push_back(entry);
        }
    }
    if (locked.empty()) {
        return nullptr;
    }
    // The draw needs at least one candidate, which the empty check above guarantees.
    ShopItemPtr entry = ArrayExtension::RandomObject(locked);
    return TryUnlockItem(entry, select) ? entry : nullptr;
}

ShopItemPtr ShopService::TryBuyRandomItem(InventoryItemType itemType, bool select) {
    // Covers the kind, a remaining locked entry and the balance before any money moves.
    if (!IsUnlockWithMoneyAvailable(itemType)) {
        return nullptr;
    }
    // Kept in a local so that the amount given back equals the amount spent.
    const std::int32_t price = shopData->OpenNewTicketsCost();
    currencyService->SpendMoney(price);
    ShopItemPtr entry = TryUnlockRandomItem(itemType, select);
    if (entry == nullptr) {
        // Cannot happen while the catalogue mirrors the inventory; the money goes back all the same.
        currencyService->EarnMoney(price);
    }
    return entry;
}

// [SECTION] New marks

bool ShopService::HasNewItems() {
    return std::any_of(allItems.begin(), allItems.end(), [](const ShopItemPtr& entry) { return entry->IsNew; });
}

bool ShopService::HasNewItems(InventoryItemType itemType) {
    return std::any_of(allItems.begin(), allItems.end(), [itemType](const ShopItemPtr& entry) {
        return entry->IsNew && entry->InventoryItem->ItemType() == itemType;
    });
}

std::vector<ShopItemPtr> ShopService::GetItemsToHighlight() {
    static constexpr std::array<InventoryItemType, 4> kOrder{InventoryItemType::Cannon, InventoryItemType::Grinder,
                                                             InventoryItemType::Grindable, InventoryItemType::Target};
    std::vector<ShopItemPtr> items;
    // One pass over the catalogue per kind groups the result without sorting: new entries grinder
    // G, cannon C and target T come out as C, G, T.
    for (const InventoryItemType itemType : kOrder) {
        for (const ShopItemPtr& entry : allItems) {
            if (entry->IsNew && entry->InventoryItem->ItemType() == itemType) {
                items.push_back(entry);
            }
        }
    }
    return items;
}

void ShopService::ResetNewItems() {
    // The entries are shared, so lists handed out earlier lose their marks as well.
    for (const ShopItemPtr& entry : allItems) {
        entry->IsNew = false;
    }
}

void ShopService::ResetNewItems(InventoryItemType itemType) {
    for (const ShopItemPtr& entry : allItems) {
        if (entry->InventoryItem->ItemType() == itemType) {
            entry->IsNew = false;
        }
    }
}

// [SECTION] Star unlocks

std::vector<UnlockItemProgress> ShopService::ProgressUnlockItems(std::int32_t starsEarned) {
    if (starsEarned < 0) {
        throw Runtime::ArgumentOutOfRangeError("starsEarned");
    }
    // 64-bit sums: a balance near the 32-bit limit plus a cost must not wrap.
    std::int64_t stars = currencyService->GetStars();
    // The stars just earned must already be in the balance: with 12 in hand and 5 earned, the
    // player had 7 before.
    if (stars < starsEarned) {
        throw Runtime::InvalidOperationError("");
    }
    std::vector<UnlockItemProgress> progress;
    bool stoppedShort = false;
    // Say 12 stars in hand, 5 of them just earned, and costs of 10 and 20: the first entry is paid
    // and unlocked, leaving 2, and the loop stops at the second, which becomes the last step.
    for (const auto& entry : shopData->UnlockOrder()) {
        // Owned entries are passed; so is an entry that names no catalogue item (the content check refuses such
        // data), which could never be unlocked and would take the stars of every level.
        const ShopItemPtr catalogueEntry = LockedEntryOf(entry);
        if (catalogueEntry == nullptr) {
            continue;
        }
        // Recorded before the cost is tested, so the entry that cannot be paid is kept too and its
        // bar can show the partial progress. The two counts are filled in after the loop.
        progress.push_back(UnlockItemProgress{entry, 0, 0});
        if (stars < entry->Cost()) {
            stoppedShort = true;
            break;
        }
        currencyService->SpendStars(entry->Cost());
        TryUnlockItem(catalogueEntry, false);
        // The local balance follows the spending, so each entry is tested against what the earlier
        // ones left over.
        stars -= entry->Cost();
    }
    // Nothing was left to unlock, and back() below needs at least one step.
    if (progress.empty()) {
        return progress;
    }
    UnlockItemProgress& last = progress.back();
    const std::int64_t lastCost = last.unlockItem->Cost();
    if (!stoppedShort) {
        // Every entry was paid, so the last bar has to end full: at cost 20 with 5 stars earned it
        // runs from 15 to 20, whatever balance is left.
        stars = lastCost;
    }
    // In the example 2 - 5 is below zero, so the last bar starts at 0 and ends at 2. The end is
    // capped at the cost so that the bar cannot overrun.
    last.startStarsCount = static_cast<std::int32_t>(std::max<std::int64_t>(0, stars - starsEarned));
    last.endStarsCount = static_cast<std::int32_t>(std::min(stars, lastCost));
    std::size_t keep = 1;
    // A negative difference means that part of the earned stars went into the entry before. In the
    // example its bar starts at 2 + 10 - 5 = 7 and ends at its cost, 10.
    if (stars - starsEarned < 0 && progress.size() >= 2) {
        UnlockItemProgress& previous = progress[progress.size() - 2];
        const std::int64_t previousCost = previous.unlockItem->Cost();
        previous.startStarsCount =
            static_cast<std::int32_t>(std::max<std::int64_t>(0, stars + previousCost - starsEarned));
        previous.endStarsCount = static_cast<std::int32_t>(previousCost);
        keep = 2;
    }
    // Drops the older steps. With 25 stars, all just earned, and costs of 10, 5 and 20, the first
    // entry is unlocked too, but only the steps for 5 and 20 are returned.
    progress.erase(progress.begin(), progress.end() - static_cast<std::ptrdiff_t>(keep));
    return progress;
}

bool ShopService::HasLockedItems() {
    const auto& order = shopData->UnlockOrder();
    return std::any_of(order.begin(), order.end(),
                       [this](const auto& entry) { return LockedEntryOf(entry) != nullptr; });
}

// [SECTION] Money

bool ShopService::CanUnlockWithMoney(InventoryItemType itemType) {
    return std::find(ItemTypesUnlockableWithMoney.begin(), ItemTypesUnlockableWithMoney.end(), itemType) !=
           ItemTypesUnlockableWithMoney.end();
}

bool ShopService::IsUnlockWithMoneyAvailable(InventoryItemType itemType) {
    // Kinds that are not sold for money leave here, before the catalogue or the balance is looked
    // at.
    if (!CanUnlockWithMoney(itemType)) {
        return false;
    }
    const auto items = GetItems(itemType);
    const bool anyLocked =
        std::any_of(items.begin(), items.end(), [](const ShopItemPtr& entry) { return !entry->IsUnlocked; });
    // A balance equal to the price is enough: 500 in hand buys at a price of 500, 499 does not.
    return anyLocked && currencyService->GetMoney() >= shopData->OpenNewTicketsCost();
}

std::vector<InventoryItemType> ShopService::GetItemTypesUnlockWithMoneyAvailable() {
    std::vector<InventoryItemType> kinds;
    // Each kind is tested against the same full balance, so the result says which kinds can be
    // bought singly, not together; after a purchase it has to be asked for again.
    for (const InventoryItemType itemType : ItemTypesUnlockableWithMoney) {
        if (IsUnlockWithMoneyAvailable(itemType)) {
            kinds.push_back(itemType);
        }
    }
    return kinds;
}

} // namespace Gx::Services
