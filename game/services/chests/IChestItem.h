#pragma once
// IChestItem: one chest prize: the amount of a tickets prize (0 for an item prize). Four data assets implement it
// (CannonChestItem, GrinderChestItem, GrindebleChestItem, TicketsChestItem). The prize's icon and its inventory
// item join with the shop's asset service and the inventory, which read them.
//
// Thread: the main thread only.

#include "runtime/TypeInfo.h"

#include <cstdint>

namespace Brindle::Data::Chests {

class IChestItem {
public:
    virtual ~IChestItem() = default;
    virtual std::int32_t RewardAmount() const = 0;

protected:
    IChestItem() = default;
    IChestItem(const IChestItem&) = default;
    IChestItem& operator=(const IChestItem&) = default;
};
BRINDLE_TYPE(IChestItem, "Brindle.Data.Chests", "IChestItem", Interface);

} // namespace Brindle::Data::Chests
