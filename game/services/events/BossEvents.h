#pragma once
// BossEvents: the events of the boss level domain of the game event hub, one event per occurrence and one raise
// method per event, named by its verb. Raising runs the handlers at once (GameEvent.h).
//
// Thread: the main thread only.

#include "game/services/events/BossExtraTryResult.h"
#include "game/services/events/GameEvent.h"

namespace Brindle::Services::Events {

class BossEvents final {
public:
    GameEvent<> FirstGrindStarted{"FirstGrindStarted"};
    GameEvent<> TargetFallDownBegan{"TargetFallDownBegan"};
    GameEvent<> TargetFallDownEnded{"TargetFallDownEnded"};
    GameEvent<> ExtraTryRequested{"ExtraTryRequested"};
    GameEvent<const BossExtraTryResult&> ExtraTryResponse{"ExtraTryResponse"};
    GameEvent<> LevelLost{"LevelLost"};
    GameEvent<> LevelWon{"LevelWon"};

    void StartFirstGrind() const { FirstGrindStarted.Invoke(); }
    void BeginTargetFallDown() const { TargetFallDownBegan.Invoke(); }
    void EndTargetFallDown() const { TargetFallDownEnded.Invoke(); }
    void RequestExtraTry() const { ExtraTryRequested.Invoke(); }
    void RespondOnExtraTry(const BossExtraTryResult& result) const { ExtraTryResponse.Invoke(result); }
    void LoseLevel() const { LevelLost.Invoke(); }
    void WinLevel() const { LevelWon.Invoke(); }
    // Calls visit(event) for every event of the domain, in declaration order (the scenario harness listens to
    // all of them by name).
    template <class Visitor> void ForEachEvent(Visitor&& visit) {
        visit(FirstGrindStarted);
        visit(TargetFallDownBegan);
        visit(TargetFallDownEnded);
        visit(ExtraTryRequested);
        visit(ExtraTryResponse);
        visit(LevelLost);
        visit(LevelWon);
    }
};

} // namespace Brindle::Services::Events
