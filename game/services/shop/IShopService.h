#pragma once
// The shop room (namespace Gx::Services, with the shop data in Brindle::Data::Shop): IShopService, the catalogue of
// everything the player can unlock, with ShopItem (an entry), UnlockItemProgress (a step of the star bar), Skins (the
// selected skins), ShopServiceExtension (counts over the catalogue) and ShopUnlockObserver (a scene component that
// records unlocks for target generation). ShopData (ShopData.h) holds the star unlock order, the rewarded video's
// money and the price of a random unlock.
//
// The catalogue is every cannon skin, grindable and grinder skin of the shop (ShopCatalogue.h says which values),
// then the targets of the unlock order, then the targets every player owns from the start, each item once; owned
// entries come first and otherwise the order stays. It mirrors the inventory: an unlock adds the item to the stored
// inventory, marks the entry unlocked and new, and moves it behind the other unlocked entries. The entries are the
// same objects for the whole run; AllItems() hands out the list as it stands, and each unlock makes a new one.
//
// - Unlocking (TryUnlockItem, every overload ending in the one for a ShopItem) finds the catalogue entry equal to the
//   item; an item outside the catalogue (a bonus skin, a kitchen grindable) is refused with a warning in the log and
//   changes nothing, and so is an owned one, silently. With `select` the entry then becomes the current skin
//   (ItemSelected), before ItemUnlocked is raised; targets are never selected.
// - Random unlocks for money: TryUnlockRandomItem(kind) unlocks a uniformly drawn locked entry of the kind (the
//   engine's shared generator) and pays nothing; TryBuyRandomItem(kind) is the paid form: it refuses (nullptr,
//   nothing spent) unless IsUnlockWithMoneyAvailable(kind), then spends OpenNewTicketsCost money and unlocks, so the
//   money is never taken for nothing.
// - Star unlocks (ProgressUnlockItems) spend the stars just earned along the unlock order, unlocking (not selecting)
//   each entry the balance pays for and stopping at the first it cannot pay, and return the one or two bar steps.
// - New marks live in memory: HasNewItems, GetItemsToHighlight (the new entries by kind: cannons, grinders,
//   grindables, targets), ResetNewItems.
//
// Thread: the main thread only.

#include "game/services/CannonSkinType.h"
#include "game/services/GrindableType.h"
#include "game/services/GrinderSkinType.h"
#include "game/services/inventory/IInventoryService.h"
#include "game/services/shop/ShopItem.h"
#include "game/services/shop/UnlockItemProgress.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <vector>

namespace Gx::Services {

class IShopService : public virtual Runtime::Object {
public:
    // The catalogue as it stands, unlocked entries first: a new list, so an unlock while walking it (which re-sorts
    // the catalogue) leaves it as it was; the entries are the shop's own, so their flags show every change.
    virtual std::vector<ShopItemPtr> AllItems() = 0;
    // A new list of the catalogue entries of the kind, in catalogue order.
    virtual std::vector<ShopItemPtr> GetItems(InventoryItemType itemType) = 0;
    // True for cannons, grindables and grinders, false for targets; another kind fails with
    // Runtime::InvalidOperationError.
    virtual bool IsItemSelectable(const ShopItem& item) = 0;
    // Whether the entry is the selected skin of its kind (false for targets; another kind fails as above).
    virtual bool IsItemSelected(const ShopItem& item) = 0;
    // Makes an unlocked selectable entry the selected skin and raises ItemSelected; false otherwise.
    virtual bool TrySelectItem(const ShopItemPtr& item) = 0;
    virtual bool TryUnlockItem(const ShopItemPtr& item, bool select) = 0;
    virtual bool TryUnlockItem(const InventoryItemPtr& item, bool select) = 0;
    virtual bool TryUnlockItem(InventoryItemType itemType, EnumValue itemEnum, bool select) = 0;
    virtual bool TryUnlockItem(Brindle::Upgrade::CannonSkinType skin, bool select) = 0;
    virtual bool TryUnlockItem(Brindle::Grinding::GrindableType grindable, bool select) = 0;
    virtual bool TryUnlockItem(Brindle::Upgrade::GrinderSkinType skin, bool select) = 0;
    // Unlocks a random locked entry of the kind and returns it; nullptr when none is locked.
    virtual ShopItemPtr TryUnlockRandomItem(InventoryItemType itemType, bool select) = 0;
    // The paid random unlock: nullptr and nothing spent unless IsUnlockWithMoneyAvailable(kind); else spends the
    // price, unlocks a random locked entry of the kind and returns it.
    virtual ShopItemPtr TryBuyRandomItem(InventoryItemType itemType, bool select) = 0;
    virtual bool HasNewItems() = 0;
    virtual bool HasNewItems(InventoryItemType itemType) = 0;
    // A new list of the new entries: cannons, then grinders, grindables and targets, catalogue order within a kind.
    virtual std::vector<ShopItemPtr> GetItemsToHighlight() = 0;
    virtual void ResetNewItems() = 0;
    virtual void ResetNewItems(InventoryItemType itemType) = 0;
    // Spends stars along the unlock order (see ShopService.h); `starsEarned` are the stars just added to the balance.
    // Fails with Runtime::InvalidOperationError when the balance is below them, and with
    // Runtime::ArgumentOutOfRangeError ("starsEarned") when they are negative; then nothing is spent.
    virtual std::vector<UnlockItemProgress> ProgressUnlockItems(std::int32_t starsEarned) = 0;
    // Whether some entry of the star unlock order is still locked.
    virtual bool HasLockedItems() = 0;
    // Whether the kind can be bought at random (grindables, cannons, grinders).
    virtual bool CanUnlockWithMoney(InventoryItemType itemType) = 0;
    // CanUnlockWithMoney, some entry of the kind still locked, and money enough for the price.
    virtual bool IsUnlockWithMoneyAvailable(InventoryItemType itemType) = 0;
    // The kinds of CanUnlockWithMoney (grindables, cannons, grinders, in this order) that can be bought now.
    virtual std::vector<InventoryItemType> GetItemTypesUnlockWithMoneyAvailable() = 0;
};
BRINDLE_TYPE(IShopService, "Gx.Services", "IShopService", Interface);

} // namespace Gx::Services
