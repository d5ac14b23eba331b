#pragma once
// GalleryEvents: the events of the shop screen domain of the game event hub, one event per occurrence and one raise
// method per event, named by its verb. Raising runs the handlers at once (GameEvent.h).
//
// Thread: the main thread only.

#include "game/services/events/GameEvent.h"

namespace Brindle::Services::Events {

class GalleryEvents final {
public:
    GameEvent<> AdTicketsShown{"AdTicketsShown"};
    GameEvent<> GridItemsShowBegan{"GridItemsShowBegan"};

    void ShowAdTickets() const { AdTicketsShown.Invoke(); }
    void BeginGridItemsShow() const { GridItemsShowBegan.Invoke(); }
    // Calls visit(event) for every event of the domain, in declaration order (the scenario harness listens to
    // all of them by name).
    template <class Visitor> void ForEachEvent(Visitor&& visit) {
        visit(AdTicketsShown);
        visit(GridItemsShowBegan);
    }
};

} // namespace Brindle::Services::Events
