#pragma once
// ResultSoundsController: the result cue, added to the level's object when a level is built. When the game
// manager enters the Result state: "popup_confetti_result", the music paused through the sounds service, and
// the dance "result_screen_win_dancing", held until it ends. SafeStopResultWrapper stops the dance (when still
// held), lets go of it and brings the music back to its stored switch; it runs when the dance ends by itself and
// when the component is disabled (so also when the level goes), so the music comes back either way. The dance's
// finish callback holds the component by a weak handle, so a dance that ends after the component is gone calls
// nothing, and it acts only while its dance is the one held: the late callback of a dance that was stopped
// neither ends a newer dance nor brings the music back under it.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "game/services/feedback/ISoundsService.h"
#include "runtime/Reflection.h"

#include <cstdint>
#include <memory>

#include "game/play/GameStateType.h"

namespace Brindle::Game {
class GameManager;
} // namespace Brindle::Game

namespace Brindle::Sounds {

class ResultSoundsController final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(ResultSoundsController)
    using Handle = Gx::Services::ISoundsService::Handle;

    const Handle& ResultLoopWrapper() const noexcept { return resultLoopWrapper; }
    void SafeStopResultWrapper();
    // What a change of the game's state brings: the cue for Result, nothing for the others.
    void OnGameStateEntered(Game::GameStateType state);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void GameManager_OnGameStateChanged(Game::GameManager& manager);

    std::shared_ptr<Gx::Services::ISoundsService> soundsService;
    Handle resultLoopWrapper;
    // Counts the dances started and stopped, so that a finish callback acts only for the dance still held.
    std::uint64_t danceNumber = 0;

    BRINDLE_FIELDS(ResultSoundsController)
};
BRINDLE_TYPE(ResultSoundsController, "Brindle.Sounds", "ResultSoundsController", Bases<Engine::Behaviour>);

} // namespace Brindle::Sounds
