#pragma once
// GrinderSkinUnlockItemAsset: an entry of the shop's star unlock order that unlocks a grinder skin, with its cost in
// stars; its own data asset.
//
// Thread: the main thread only.

#include "engine/assets/ScriptableObject.h"
#include "game/services/GrinderSkinType.h"
#include "game/services/shop/IUnlockItem.h"
#include "runtime/Reflection.h"

#include <cstdint>
#include <memory>

namespace Brindle::Data::Shop::UnlockOrders {

class GrinderSkinUnlockItemAsset final : public Engine::ScriptableObject, public IUnlockItem {
public:
    BRINDLE_OBJECT(GrinderSkinUnlockItemAsset)

    std::int32_t Cost() const override { return cost; }
    std::shared_ptr<const Gx::Services::InventoryItem> CreateInventoryItem() const override {
        return std::make_shared<const Gx::Services::InventoryItem>(Gx::Services::InventoryItemType::Grinder, skinType);
    }

    Upgrade::GrinderSkinType skinType = Upgrade::GrinderSkinType::None;
    std::int32_t cost = 0;

    BRINDLE_FIELDS(GrinderSkinUnlockItemAsset, BRINDLE_FIELD(skinType), BRINDLE_FIELD(cost))
};
BRINDLE_TYPE(GrinderSkinUnlockItemAsset, "Brindle.Data.Shop.UnlockOrders", "GrinderSkinUnlockItemAsset",
             Bases<Engine::ScriptableObject, IUnlockItem>);

} // namespace Brindle::Data::Shop::UnlockOrders
