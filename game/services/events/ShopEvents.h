#pragma once
// ShopEvents: the events of the shop service domain of the game event hub, one event per occurrence and one raise
// method per event, named by its verb. Raising runs the handlers at once (GameEvent.h).
//
// Thread: the main thread only.

#include "game/services/events/GameEvent.h"
#include <memory>

namespace Gx::Services {
class ShopItem;
} // namespace Gx::Services

namespace Brindle::Services::Events {

class ShopEvents final {
public:
    GameEvent<const std::shared_ptr<Gx::Services::ShopItem>&> ItemUnlocked{"ItemUnlocked"};
    GameEvent<const std::shared_ptr<Gx::Services::ShopItem>&> ItemSelected{"ItemSelected"};

    void UnlockItem(const std::shared_ptr<Gx::Services::ShopItem>& item) const { ItemUnlocked.Invoke(item); }
    void SelectItem(const std::shared_ptr<Gx::Services::ShopItem>& item) const { ItemSelected.Invoke(item); }
    // Calls visit(event) for every event of the domain, in declaration order (the scenario harness listens to
    // all of them by name).
    template <class Visitor> void ForEachEvent(Visitor&& visit) {
        visit(ItemUnlocked);
        visit(ItemSelected);
    }
};

} // namespace Brindle::Services::Events
