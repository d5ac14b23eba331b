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
};

} // namespace Brindle::Services::Events
