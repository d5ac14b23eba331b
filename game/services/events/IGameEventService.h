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

} // namespace Brindle::Services::Events
