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
};

} // namespace Brindle::Services::Events
