#pragma once
// AnimatorController: a data asset that describes how an animated object moves: its parameters (triggers, bools,
// whole numbers), its states, each playing a clip (AnimationClip.h), and the transitions between states. Animators
// (Animator.h) play it; several animators may share one controller, each with its own state and parameters.
//
// A file under the resources, for instance "Animations/Screen.json":
//
//   {"dataAsset": "AnimatorController", "fields": {
//       "parameters": [{"name": "Show", "type": "Trigger"}, {"name": "Level", "type": "Int", "defaultInt": 1}],
//       "defaultState": "Hidden",
//       "states": [
//           {"name": "Hidden"},
//           {"name": "Shown", "behaviours": ["Brindle.Gui.ShownState"],
//            "clip": {"length": 0.5, "tracks": [{"path": "Panel", "property": "scale.x", "curve": [[0, 0], [0.5, 1]]}],
//                     "events": [{"time": 0.5, "function": "Animator_OnShow_Internal"}]},
//            "transitions": [{"destination": "Hidden", "hasExitTime": true, "exitTime": 1}]}],
//       "anyStateTransitions": [{"destination": "Shown", "conditions": [{"parameter": "Show", "mode": "If"},
//                                                                        {"parameter": "Level", "mode": "Greater",
//                                                                         "threshold": 0}]}]}}
//
// Transitions are instant. One fires when all its conditions hold and, with hasExitTime, once the state's
// normalised time (time in the state over the clip's length) has reached exitTime; a transition needs at least
// one of the two. Conditions: If / IfNot (a trigger is set, a bool is true / a bool is false), Equals, NotEqual,
// Greater, Less (an Int against threshold). The transitions from any state are tried first, in order, then the
// current state's, in order; the first that holds fires. A transition from any state leads to the state already
// playing (which then starts again) only when one of its conditions is a trigger: a trigger restarts it, a bool
// or int that stays as it is does not restart it at every move. Firing uses up the triggers its conditions name;
// other triggers stay set until a transition uses them or the animator is rebound.
//
// States may carry state behaviours by type name (StateBehaviour.h), called when the state is entered and left.
// defaultState empty means the first state.
//
// What an animator checks when it takes the controller (a Runtime::FormatError naming the controller and the
// place): at least one state; state and parameter names unique (and their hashes, Animator::StringToHash);
// defaultState, every destination and every condition's parameter existing, each condition's mode fitting its
// parameter's type; behaviour types registered; clip lengths of 0 or more, event times within the clip, known
// transform channels.
//
// Thread: loaded and read on the main thread.

#include "engine/animation/AnimationClip.h"
#include "engine/assets/ScriptableObject.h"
#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"

#include <string>
#include <vector>

namespace Engine {

enum class AnimatorParameterType { Trigger, Bool, Int };
BRINDLE_ENUM(AnimatorParameterType, "Engine", "AnimatorParameterType", Trigger, Bool, Int);

enum class AnimatorConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };
BRINDLE_ENUM(AnimatorConditionMode, "Engine", "AnimatorConditionMode", If, IfNot, Equals, NotEqual, Greater, Less);

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    bool defaultBool = false;
    int defaultInt = 0;
    BRINDLE_FIELDS(AnimatorParameter, BRINDLE_FIELD(name), BRINDLE_FIELD(type), BRINDLE_FIELD(defaultBool),
                   BRINDLE_FIELD(defaultInt))
};
BRINDLE_TYPE(AnimatorParameter, "Engine", "AnimatorParameter");

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int threshold = 0;
    BRINDLE_FIELDS(AnimatorCondition, BRINDLE_FIELD(parameter), BRINDLE_FIELD(mode), BRINDLE_FIELD(threshold))
};
BRINDLE_TYPE(AnimatorCondition, "Engine", "AnimatorCondition");

struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0F;
    BRINDLE_FIELDS(AnimatorTransition, BRINDLE_FIELD(destination), BRINDLE_FIELD(conditions),
                   BRINDLE_FIELD(hasExitTime), BRINDLE_FIELD(exitTime))
};
BRINDLE_TYPE(AnimatorTransition, "Engine", "AnimatorTransition");

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    std::vector<AnimatorTransition> transitions;
    // Type names of state behaviours (StateBehaviour.h).
    std::vector<std::string> behaviours;
    BRINDLE_FIELDS(AnimatorState, BRINDLE_FIELD(name), BRINDLE_FIELD(clip), BRINDLE_FIELD(transitions),
                   BRINDLE_FIELD(behaviours))
};
BRINDLE_TYPE(AnimatorState, "Engine", "AnimatorState");

class AnimatorController final : public ScriptableObject {
public:
    BRINDLE_OBJECT(AnimatorController)

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    std::string defaultState;

    // The names of the trigger parameters, in the controller's order.
    std::vector<std::string> TriggerNames() const;

    BRINDLE_FIELDS(AnimatorController, BRINDLE_FIELD(parameters), BRINDLE_FIELD(states),
                   BRINDLE_FIELD(anyStateTransitions), BRINDLE_FIELD(defaultState))
};
BRINDLE_TYPE(AnimatorController, "Engine", "AnimatorController");

} // namespace Engine
