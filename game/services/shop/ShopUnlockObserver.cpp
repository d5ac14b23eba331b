/*
 * Collects unlocked shop items from the event hub into a list that callers read by kind. Awake
 * fetches the hub, and enabling and disabling then add and remove the handler. Disabling keeps
 * what was recorded; only Clear empties it.
 */
#include "game/services/shop/ShopUnlockObserver.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/services/ServicesHub.h"

#include <string>

namespace Gx::Services {

namespace {
using Handler = Brindle::Services::Events::GameEvent<const ShopItemPtr&>::Handler;
} // namespace

ShopUnlockObserver* ShopUnlockObserver::Create(std::string_view name) {
    Engine::GameObject* object = Engine::GameObject::Create("ShopUnlockObserver_" + std::string(name));
    Engine::Object::DontDestroyOnLoad(object);
    return object->AddComponent<ShopUnlockObserver>();
}

void ShopUnlockObserver::Awake() {
    // Must be set before OnEnable, which uses the hub without a null check.
    gameEventService = ServicesHub::Instance().GameEventService();
}

void ShopUnlockObserver::OnEnable() {
    gameEventService->GetShopEvents().ItemUnlocked.Add(Handler(this, &ShopUnlockObserver::ShopEvents_OnItemUnlocked),
                                                       Engine::Ref<Engine::Object>(this));
}

void ShopUnlockObserver::OnDisable() {
    // The handler is built anew, so it must name the same object and method as the one added in
    // OnEnable.
    gameEventService->GetShopEvents().ItemUnlocked.Remove(
        Handler(this, &ShopUnlockObserver::ShopEvents_OnItemUnlocked));
}

void ShopUnlockObserver::ShopEvents_OnItemUnlocked(const ShopItemPtr& item) {
    // Repeated events for one item are kept as separate entries.
    unlockedItems.push_back(item);
}

std::vector<ShopItemPtr> ShopUnlockObserver::GetUnlockedItems(InventoryItemType itemType) const {
    std::vector<ShopItemPtr> items;
    for (const ShopItemPtr& item : unlockedItems) {
        if (item->InventoryItem->ItemType() == itemType) {
            items.push_back(item);
        }
    }
    return items;
}

} // namespace Gx::Services

BRINDLE_COMPONENT(Gx::Services::ShopUnlockObserver);
