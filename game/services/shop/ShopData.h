#pragma once
// ShopData: the shop data asset: the star unlock order (each entry its own unlock-order asset, referenced by
// resource path), the money the shop's rewarded video pays, and the money price of one random unlock.
//
// Validate() answers: an unlock order of present entries with positive costs, each a shop catalogue item
// (a defined skin or kind whose name is not None and names no kitchen, pirate, boss or surprise set; a target of the
// Common set that players do not own from the start, which is what the editor offers) and none twice, and a
// positive reward and price.
//
// Thread: the main thread only.

#include "engine/assets/ScriptableObject.h"
#include "game/services/IDataAssetCheck.h"
#include "game/services/shop/IUnlockItem.h"
#include "runtime/Reflection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Brindle::Data::Shop {

class ShopData final : public Engine::ScriptableObject, public IDataAssetCheck {
public:
    BRINDLE_OBJECT(ShopData)

    const std::vector<std::shared_ptr<UnlockOrders::IUnlockItem>>& UnlockOrder() const { return unlockOrder; }
    std::int32_t AdReward() const { return adReward; }
    std::int32_t OpenNewTicketsCost() const { return openNewTicketsCost; }

    std::vector<std::string> Validate() const override;

    std::vector<std::shared_ptr<UnlockOrders::IUnlockItem>> unlockOrder;
    std::int32_t adReward = 0;
    std::int32_t openNewTicketsCost = 0;

    BRINDLE_FIELDS(ShopData, BRINDLE_FIELD(unlockOrder), BRINDLE_FIELD(adReward), BRINDLE_FIELD(openNewTicketsCost))
};
BRINDLE_TYPE(ShopData, "Brindle.Data.Shop", "ShopData", Bases<Engine::ScriptableObject>);

} // namespace Brindle::Data::Shop
