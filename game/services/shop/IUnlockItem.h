#pragma once
// IUnlockItem: one entry of the shop's star unlock order: what it costs in stars. The three unlock-order assets
// implement it (CannonSkinUnlockItemAsset, GrinderSkinUnlockItemAsset, TargetUnlockItemAsset). The entry's icon
// and its inventory item join with the shop's asset service and the inventory, which read them.
//
// Thread: the main thread only.

#include "runtime/TypeInfo.h"

#include <cstdint>

namespace Brindle::Data::Shop::UnlockOrders {

class IUnlockItem {
public:
    virtual ~IUnlockItem() = default;
    virtual std::int32_t Cost() const = 0;

protected:
    IUnlockItem() = default;
    IUnlockItem(const IUnlockItem&) = default;
    IUnlockItem& operator=(const IUnlockItem&) = default;
};
BRINDLE_TYPE(IUnlockItem, "Brindle.Data.Shop.UnlockOrders", "IUnlockItem", Interface);

} // namespace Brindle::Data::Shop::UnlockOrders
