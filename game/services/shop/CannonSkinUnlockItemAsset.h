#pragma once
// CannonSkinUnlockItemAsset: an entry of the shop's star unlock order that unlocks a cannon skin, with its cost in
// stars; its own data asset.
//
// Thread: the main thread only.

#include "engine/assets/ScriptableObject.h"
#include "game/services/CannonSkinType.h"
#include "game/services/shop/IUnlockItem.h"
#include "runtime/Reflection.h"

#include <cstdint>
#include <memory>

namespace Brindle::Data::Shop::UnlockOrders {

class CannonSkinUnlockItemAsset final : public Engine::ScriptableObject, public IUnlockItem {
public:
    BRINDLE_OBJECT(CannonSkinUnlockItemAsset)

    std::int32_t Cost() const override { return cost; }
    std::shared_ptr<const Gx::Services::InventoryItem> CreateInventoryItem() const override {
        return std::make_shared<const Gx::Services::InventoryItem>(Gx::Services::InventoryItemType::Cannon, skinType);
    }

    Upgrade::CannonSkinType skinType = Upgrade::CannonSkinType::None;
    std::int32_t cost = 0;

    BRINDLE_FIELDS(CannonSkinUnlockItemAsset, BRINDLE_FIELD(skinType), BRINDLE_FIELD(cost))
};
BRINDLE_TYPE(CannonSkinUnlockItemAsset, "Brindle.Data.Shop.UnlockOrders", "CannonSkinUnlockItemAsset",
             Bases<Engine::ScriptableObject, IUnlockItem>);

} // namespace Brindle::Data::Shop::UnlockOrders
