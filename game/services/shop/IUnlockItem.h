#pragma once
// IUnlockItem: one entry of the shop's star unlock order: what it costs in stars and which item it unlocks (a new
// InventoryItem at every call). The three unlock-order assets implement it (CannonSkinUnlockItemAsset,
// GrinderSkinUnlockItemAsset, TargetUnlockItemAsset). The entry's icon joins with the shop's asset service, which
// reads it.
//
// Thread: the main thread only.

#include "game/services/inventory/InventoryItem.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <memory>

namespace Brindle::Data::Shop::UnlockOrders {

class IUnlockItem {
public:
    virtual ~IUnlockItem() = default;
    virtual std::int32_t Cost() const = 0;
    virtual std::shared_ptr<const Gx::Services::InventoryItem> CreateInventoryItem() const = 0;

protected:
    IUnlockItem() = default;
    IUnlockItem(const IUnlockItem&) = default;
    IUnlockItem& operator=(const IUnlockItem&) = default;
};
BRINDLE_TYPE(IUnlockItem, "Brindle.Data.Shop.UnlockOrders", "IUnlockItem", Interface);

} // namespace Brindle::Data::Shop::UnlockOrders
