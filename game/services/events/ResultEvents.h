#pragma once
// ResultEvents: the events of the result domain of the game event hub, one event per occurrence and one raise
// method per event, named by its verb. Raising runs the handlers at once (GameEvent.h).
//
// Thread: the main thread only.

#include "game/services/events/GameEvent.h"
#include <string>

namespace Brindle::Services::Events {

class ResultEvents final {
public:
    GameEvent<> PreparingResultEnter{"PreparingResultEnter"};
    GameEvent<> PreparingLevelExit{"PreparingLevelExit"};
    GameEvent<const std::string&> AdTicketsReceived{"AdTicketsReceived"};
    GameEvent<const std::string&> AdStarsReceived{"AdStarsReceived"};

    void PrepareResultEnter() const { PreparingResultEnter.Invoke(); }
    void PrepareLevelExit() const { PreparingLevelExit.Invoke(); }
    void AdReceiveTickets(const std::string& adPlacement) const { AdTicketsReceived.Invoke(adPlacement); }
    void AdReceiveStars(const std::string& adPlacement) const { AdStarsReceived.Invoke(adPlacement); }
    // Calls visit(event) for every event of the domain, in declaration order (the scenario harness listens to
    // all of them by name).
    template <class Visitor> void ForEachEvent(Visitor&& visit) {
        visit(PreparingResultEnter);
        visit(PreparingLevelExit);
        visit(AdTicketsReceived);
        visit(AdStarsReceived);
    }
};

} // namespace Brindle::Services::Events
