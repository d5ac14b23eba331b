#pragma once
// The inventory room (namespace Gx::Services): InventoryItem (a kind and a value), InventoryItemType, EnumValue,
// and IInventoryService, the set of owned items, kept in the order they were acquired and stored as one text under
// "inventory_items". Only the shop service reads and adds owned items; the rest of the game asks the shop, whose
// catalogue mirrors the inventory. Nothing in the game removes an owned item.
//
// Every operation loads the stored text first when it has not been loaded yet; additions reach the store only
// through Save (TryAddItem saves when asked). Equality is InventoryItem's (kind and value), so an equal item of
// another instance counts as owned.
//
// Thread: the main thread only.

#include "game/services/inventory/InventoryItem.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <vector>

namespace Gx::Services {

using InventoryItemPtr = std::shared_ptr<const InventoryItem>;

class IInventoryService : public virtual Runtime::Object {
public:
    // (Re)reads the stored text into the owned items.
    virtual void Load() = 0;
    // Writes the owned items to the stored text.
    virtual void Save() = 0;
    // The live list of owned items: a later addition shows through the reference.
    virtual const std::vector<InventoryItemPtr>& GetAllItems() = 0;
    // A new list of the owned items of the kind, in acquisition order.
    virtual std::vector<InventoryItemPtr> GetItems(InventoryItemType itemType) = 0;
    // Appends the item unless an equal one is owned (then false, nothing changes); saves when `save` is true.
    // A null item fails with Runtime::ArgumentNullError ("item").
    virtual bool TryAddItem(const InventoryItemPtr& item, bool save) = 0;
    virtual bool HasItem(const InventoryItem& item) = 0;
    // Removes the owned item equal to the given one and returns the owned instance (saving when `save` is true), or
    // nullptr (nothing stored) when none is owned.
    virtual InventoryItemPtr TryRemoveItem(const InventoryItem& item, bool save) = 0;
};
BRINDLE_TYPE(IInventoryService, "Gx.Services", "IInventoryService", Interface);

} // namespace Gx::Services
