#pragma once
// LevelFinisher: ends a level after a short wait and hands over to the result. Made by each mode controller when it
// wakes, over the event hub.
//
// Run(delay): one sequence whose id is the finisher waits `delay` seconds of game time (the time scale applies, so
// a slow motion stretches the wait), raises ResultEvents::PreparingResultEnter, asks the framework's advertising
// manager to show an interstitial for the placement "BeforeResult" and, on its answer whatever it is (shown,
// skipped, not available, an error, no internet), requests the Result state. A second Run does not cancel a pending
// one. Without an advertising manager the Result state is requested at once.
//
// Clear(): kills the finisher's pending sequences, and an interstitial answer that comes after it is ignored, so a
// cleared finisher never requests the Result state (the mode controllers clear it when they are destroyed: a level
// torn down during the wait never ends).
//
// Thread: the main thread only.

#include "game/services/events/IGameEventService.h"

#include <memory>

namespace Brindle::Level {

class LevelFinisher final {
public:
    static constexpr const char* InterstitialPlacement = "BeforeResult";

    explicit LevelFinisher(std::shared_ptr<Services::Events::IGameEventService> gameEventService);
    LevelFinisher(const LevelFinisher&) = delete;
    LevelFinisher& operator=(const LevelFinisher&) = delete;
    ~LevelFinisher();

    void Run(float delay);
    void Clear();

private:
    void Finish();

    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    // Shared with the pending interstitial answers; set to false by Clear.
    std::shared_ptr<bool> alive;
};

} // namespace Brindle::Level
