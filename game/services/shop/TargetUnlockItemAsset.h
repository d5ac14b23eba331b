#pragma once
// TargetUnlockItemAsset: an entry of the shop's star unlock order that unlocks a target kind, with its cost in stars;
// its own data asset.
//
// Thread: the main thread only.

#include "engine/assets/ScriptableObject.h"
#include "game/services/TargetType.h"
#include "game/services/shop/IUnlockItem.h"
#include "runtime/Reflection.h"

#include <cstdint>
#include <memory>

namespace Brindle::Data::Shop::UnlockOrders {

class TargetUnlockItemAsset final : public Engine::ScriptableObject, public IUnlockItem {
public:
    BRINDLE_OBJECT(TargetUnlockItemAsset)

    std::int32_t Cost() const override { return cost; }
    std::shared_ptr<const Gx::Services::InventoryItem> CreateInventoryItem() const override {
        return std::make_shared<const Gx::Services::InventoryItem>(Gx::Services::InventoryItemType::Target, targetType);
    }

    Brindle::ShootingGallery::Targets::TargetType targetType = Brindle::ShootingGallery::Targets::TargetType::None;
    std::int32_t cost = 0;

    BRINDLE_FIELDS(TargetUnlockItemAsset, BRINDLE_FIELD(targetType), BRINDLE_FIELD(cost))
};
BRINDLE_TYPE(TargetUnlockItemAsset, "Brindle.Data.Shop.UnlockOrders", "TargetUnlockItemAsset",
             Bases<Engine::ScriptableObject, IUnlockItem>);

} // namespace Brindle::Data::Shop::UnlockOrders
