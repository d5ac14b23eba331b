#pragma once
// StateBehaviour: code attached to a state of an animation controller, called when an animator enters and leaves
// that state. A controller names behaviours by type (AnimatorState::behaviours); each animator makes its own
// instance of each when it takes the controller, so a behaviour may keep per-animator state.
//
//     class ScoreState final : public Engine::StateBehaviour {
//     public:
//         BRINDLE_OBJECT(ScoreState)
//         void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
//     };
//     BRINDLE_TYPE(ScoreState, "Brindle.Characters.Judges", "ScoreState");
//     // ScoreState.cpp
//     BRINDLE_STATE_BEHAVIOUR(ScoreState);
//
// Calls: when the state is entered (a transition, the default state when the animator takes a controller or is
// rebound) OnStateEnter, in the listed order; when it is left (a transition, including one back to itself, a
// rebind, a new controller) OnStateExit, in the listed order, before the next state's OnStateEnter. Each call runs
// inside the engine's guard with the animator as context; the animator may be changed or destroyed by it.
//
// Thread: the main thread only.

#include "engine/animation/AnimatorStateInfo.h"
#include "runtime/Object.h"

namespace Engine {

class Animator;

class StateBehaviour : public virtual Runtime::Object {
public:
    StateBehaviour(const StateBehaviour&) = delete;
    StateBehaviour& operator=(const StateBehaviour&) = delete;
    ~StateBehaviour() override = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}

protected:
    StateBehaviour() = default;
};

} // namespace Engine
