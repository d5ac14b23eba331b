#pragma once
// LightRotator: on the game's main light for the whole run, it turns the light to the levels data's rotations:
// entering Grinding or Menu snaps it to the grinder or lobby rotation at once (ending any running turn); the
// grindable moving to its demo turns it, over the event's duration with its ease, half-way (spherically) from the
// grinder rotation to the cannon rotation; the grindable moving to the cannon turns it to the cannon rotation.
// Other states leave it as it is. Every turn's tween id is the rotator, and its turns end when it is disabled.
// Without the levels data nothing moves.
//
// Setup() adds one to the game manager's light (the game's start calls it once).
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/tween/Easing.h"
#include "game/play/GameStateType.h"
#include "runtime/Reflection.h"
#include "runtime/SubscriptionSet.h"

namespace Brindle::Game {
class GameManager;
}

namespace Brindle::Lights {

class LightRotator final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(LightRotator)

    static void Setup();

    // What entering `state` does to the light (see the header).
    void ApplyGameState(Game::GameStateType state);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameStateChanged(Game::GameManager& manager);
    void OnGrindableMovingToDemo(float duration, Engine::Ease ease);
    void OnGrindableMovingToCannon(float duration, Engine::Ease ease);

    Runtime::SubscriptionSet subscriptions;

    BRINDLE_FIELDS(LightRotator)
};
BRINDLE_TYPE(LightRotator, "Brindle.Lights", "LightRotator", Bases<Engine::Behaviour>);

} // namespace Brindle::Lights
