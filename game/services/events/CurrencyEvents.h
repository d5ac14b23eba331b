#pragma once
// CurrencyEvents: the events of the currencies domain of the game event hub, one event per occurrence and one raise
// method per event, named by its verb. Raising runs the handlers at once (GameEvent.h).
//
// Thread: the main thread only.

#include "game/services/events/GameEvent.h"
#include <cstdint>

namespace Brindle::Services::Events {

class CurrencyEvents final {
public:
    GameEvent<std::int32_t, std::int32_t> MoneyChanged{"MoneyChanged"};

    void ChangeMoney(std::int32_t newAmount, std::int32_t oldAmount) const {
        MoneyChanged.Invoke(newAmount, oldAmount);
    }
    // Calls visit(event) for every event of the domain, in declaration order (the scenario harness listens to
    // all of them by name).
    template <class Visitor> void ForEachEvent(Visitor&& visit) { visit(MoneyChanged); }
};

} // namespace Brindle::Services::Events
