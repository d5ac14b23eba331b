#pragma once
// ShopUnlockObserver: a scene component that records the shop's unlocks (ShopEvents::ItemUnlocked) while it is
// enabled, in event order, for target generation, which asks for the targets unlocked since it last cleared it.
// Create(name) makes it on a new object "ShopUnlockObserver_<name>" that survives scene loads; it takes the event
// hub from the service hub when it wakes.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "game/services/events/IGameEventService.h"
#include "game/services/shop/ShopItem.h"
#include "runtime/Reflection.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Gx::Services {

class ShopUnlockObserver final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(ShopUnlockObserver)

    static ShopUnlockObserver* Create(std::string_view name);

    // A new list of the recorded entries of the kind, in event order.
    std::vector<ShopItemPtr> GetUnlockedItems(InventoryItemType itemType) const;
    void Clear() { unlockedItems.clear(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShopEvents_OnItemUnlocked(const ShopItemPtr& item);

    std::shared_ptr<Brindle::Services::Events::IGameEventService> gameEventService;
    std::vector<ShopItemPtr> unlockedItems;

    BRINDLE_FIELDS(ShopUnlockObserver)
};
BRINDLE_TYPE(ShopUnlockObserver, "Gx.Services", "ShopUnlockObserver", Bases<Engine::Behaviour>);

} // namespace Gx::Services
