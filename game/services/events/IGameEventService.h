#pragma once
// The game event hub: how the game's components and services tell each other what happened.
//
// IGameEventService holds nine domain objects, one per area: grinding, shooting, result, boss levels, lobby room,
// shop screen (gallery), shop service, chests and currencies. Each has one event per occurrence and one raise
// method per event (GrindEvents.h ... CurrencyEvents.h); a raise runs every handler at once, on the raising thread,
// in subscription order, and does nothing when nobody listens (GameEvent.h has the rules, among them that a scene
// component's handler is skipped once an earlier handler destroyed its owner). Exchanges are one-way: raisers
// never wait, listeners never answer. Services subscribe in their constructors for the life of the process; scene
// components subscribe when enabled, with themselves as owner, and unsubscribe when disabled.
//
// GameEventService, the implementation the service hub builds, makes the nine objects in the order above and keeps
// them for the life of the process.
//
// Thread: the main thread only.

#include "game/services/events/BossEvents.h"
#include "game/services/events/ChestEvents.h"
#include "game/services/events/CurrencyEvents.h"
#include "game/services/events/GalleryEvents.h"
#include "game/services/events/GrindEvents.h"
#include "game/services/events/LobbyEvents.h"
#include "game/services/events/ResultEvents.h"
#include "game/services/events/ShootEvents.h"
#include "game/services/events/ShopEvents.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <string_view>

namespace Brindle::Services::Events {

class IGameEventService : public virtual Runtime::Object {
public:
    virtual GrindEvents& GetGrindEvents() = 0;
    virtual ShootEvents& GetShootEvents() = 0;
    virtual ResultEvents& GetResultEvents() = 0;
    virtual BossEvents& GetBossEvents() = 0;
    virtual LobbyEvents& GetLobbyEvents() = 0;
    virtual GalleryEvents& GetGalleryEvents() = 0;
    virtual ShopEvents& GetShopEvents() = 0;
    virtual ChestEvents& GetChestEvents() = 0;
    virtual CurrencyEvents& GetCurrencyEvents() = 0;
};
BRINDLE_TYPE(IGameEventService, "Brindle.Services.Events", "IGameEventService", Interface);

// Calls visit(domain, event) for every event of the hub: the domains in the order above, named "Grind", "Shoot",
// "Result", "Boss", "Lobby", "Gallery", "Shop", "Chest" and "Currency", and each domain's events in declaration
// order. An event's name is unique within its domain only ("ItemUnlocked" is both a lobby and a shop event).
template <class Visitor> void ForEachGameEvent(IGameEventService& hub, Visitor&& visit) {
    const auto in = [&visit](std::string_view domain) {
        return [&visit, domain](auto& event) { visit(domain, event); };
    };
    hub.GetGrindEvents().ForEachEvent(in("Grind"));
    hub.GetShootEvents().ForEachEvent(in("Shoot"));
    hub.GetResultEvents().ForEachEvent(in("Result"));
    hub.GetBossEvents().ForEachEvent(in("Boss"));
    hub.GetLobbyEvents().ForEachEvent(in("Lobby"));
    hub.GetGalleryEvents().ForEachEvent(in("Gallery"));
    hub.GetShopEvents().ForEachEvent(in("Shop"));
    hub.GetChestEvents().ForEachEvent(in("Chest"));
    hub.GetCurrencyEvents().ForEachEvent(in("Currency"));
}

} // namespace Brindle::Services::Events
