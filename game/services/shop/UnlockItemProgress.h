#pragma once
// UnlockItemProgress: one step of the star bar the result screen shows after a level: the bar of `unlockItem` runs
// from startStarsCount to endStarsCount out of the entry's Cost().
//
// Thread: the main thread only.

#include "game/services/shop/IUnlockItem.h"

#include <cstdint>
#include <memory>

namespace Gx::Services {

struct UnlockItemProgress {
    std::shared_ptr<Brindle::Data::Shop::UnlockOrders::IUnlockItem> unlockItem;
    std::int32_t startStarsCount = 0;
    std::int32_t endStarsCount = 0;
};

} // namespace Gx::Services
