/*
 * Turns an AnimatorController into the indexed form an animator plays, stopping at the first
 * content mistake it finds. Compile gives the source to a Compiler, whose Run builds the
 * parameters, then the states with their clips and transitions, then the transitions from any
 * state, and last the default state. Transition looks condition names up in the finished parameter
 * list, so parameters must come first; destinations are looked up in the source, so a state may
 * lead to one listed after it. A failed check throws through Fail, so a caller gets a complete
 * controller or none.
 */
#include "engine/animation/detail/CompiledController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>
#include <utility>

namespace Engine::Detail {
namespace {

// Works on one controller for one Run. It keeps a reference to the source, which must outlive it.
class Compiler {
public:
    explicit Compiler(const AnimatorController& source) : source_(source) {}

    std::shared_ptr<const CompiledController> Run() {
        auto made = std::make_shared<CompiledController>();
        if (source_.states.empty()) {
            Fail("it has no states");
        }
        // Maps each id to the name that took it, so a clash can report both names. States get a
        // map of their own below, which lets a state and a parameter share a name.
        std::map<std::int32_t, std::string> hashes;
        for (const AnimatorParameter& parameter : source_.parameters) {
            const std::int32_t hash = Animator::StringToHash(parameter.name);
            Unique(hashes, hash, parameter.name, "parameter");
            // Defaults share one int whatever the type: an Int keeps its number, anything else
            // becomes 0 or 1, so a Bool that defaults to true is stored as 1.
            made->parameters.push_back({parameter.name, hash, parameter.type,
                                        parameter.type == AnimatorParameterType::Int
                                            ? parameter.defaultInt
                                            : (parameter.defaultBool ? 1 : 0)});
        }
        // Transition reads the list through this pointer without a null check, so it must be set
        // before the first state is compiled. It stays valid because the list lives in the shared
        // object and is not moved.
        parameters_ = &made->parameters;
        // All state names are checked before any state is compiled, so the first match StateIndex
        // finds is the only one.
        std::map<std::int32_t, std::string> stateHashes;
        for (const AnimatorState& state : source_.states) {
            Unique(stateHashes, Animator::StringToHash(state.name), state.name, "state");
        }
        for (const AnimatorState& state : source_.states) {
            made->states.push_back(State(state));
        }
        for (const AnimatorTransition& transition : source_.anyStateTransitions) {
            made->anyState.push_back(Transition(transition, "a transition from any state"));
        }
        // Index 0 is valid here because an empty state list was refused at the start.
        made->defaultState = source_.defaultState.empty() ? 0 : StateIndex(source_.defaultState, "the default state");
        return made;
    }

private:
    [[noreturn]] void Fail(const std::string& problem) const {
        throw Runtime::FormatError("AnimatorController '" + source_.name() + "': " + problem + ".");
    }

    // emplace leaves an entry with the same hash in place and returns it, which gives the earlier
    // name. Equal names are a plain duplicate; different names with one hash are refused too,
    // since a lookup by hash could reach only the first of them.
    void Unique(std::map<std::int32_t, std::string>& seen, std::int32_t hash, const std::string& name,
                const char* what) const {
        const auto [existing, added] = seen.emplace(hash, name);
        if (!added) {
            Fail(existing->second == name ? std::string("the ") + what + " '" + name + "' is given twice"
                                          : std::string("the ") + what + " names '" + existing->second + "' and '" +
                                                name + "' have the same id");
        }
    }

    [[noreturn]] void UnknownBehaviour(const std::string& where, const std::string& behaviour) const {
        Fail(where + " names the state behaviour '" + behaviour + "', which is not a registered type");
    }

    // Searches the source rather than the compiled states, which are still being filled while
    // transitions are resolved. The index holds for both because Run adds states in source order:
    // with states Idle and Walk, a transition of Idle to Walk gets 1 before either is stored.
    int StateIndex(const std::string& name, const std::string& where) const {
        for (std::size_t i = 0; i < source_.states.size(); ++i) {
            if (source_.states[i].name == name) {
                return static_cast<int>(i);
            }
        }
        Fail(where + " names the state '" + name + "', which does not exist");
    }

    CompiledTransition Transition(const AnimatorTransition& transition, const std::string& where) const {
        CompiledTransition made;
        made.destination = StateIndex(transition.destination, where);
        made.hasExitTime = transition.hasExitTime;
        made.exitTime = transition.exitTime;
        // Without a condition or an exit time nothing would say when the transition is due.
        if (transition.conditions.empty() && !transition.hasExitTime) {
            Fail(where + " to '" + transition.destination + "' has neither a condition nor an exit time");
        }
        for (const AnimatorCondition& condition : transition.conditions) {
            const auto found =
                std::find_if(parameters_->begin(), parameters_->end(),
                             [&condition](const CompiledParameter& p) { return p.name == condition.parameter; });
            if (found == parameters_->end()) {
                Fail(where + " to '" + transition.destination + "' tests the parameter '" + condition.parameter +
                     "', which does not exist");
            }
            const bool test =
                condition.mode == AnimatorConditionMode::If || condition.mode == AnimatorConditionMode::IfNot;
            // An Int takes any mode except If and IfNot, a Bool takes exactly those two, and a
            // Trigger takes only If. IfNot on a Trigger, for example, fails both halves of the
            // second branch and is reported.
            const bool fits =
                found->type == AnimatorParameterType::Int
                    ? !test
                    : (condition.mode == AnimatorConditionMode::If ||
                       (condition.mode == AnimatorConditionMode::IfNot && found->type == AnimatorParameterType::Bool));
            if (!fits) {
                Fail(where + " to '" + transition.destination + "' tests the " + Runtime::EnumName(found->type) + " '" +
                     condition.parameter + "' with " + Runtime::EnumName(condition.mode));
            }
            made.conditions.push_back(
                {static_cast<int>(found - parameters_->begin()), condition.mode, condition.threshold});
            // Once set it stays set, so the trigger may stand anywhere among the conditions.
            made.byTrigger = made.byTrigger || found->type == AnimatorParameterType::Trigger;
        }
        return made;
    }

    CompiledState State(const AnimatorState& state) const {
        CompiledState made;
        const std::string where = "the state '" + state.name + "'";
        made.name = state.name;
        made.hash = Animator::StringToHash(state.name);
        const AnimationClip& clip = state.clip;
        // The negated comparison also catches NaN, for which every ordering test is false.
        // Infinity passes it and needs its own test; a length of zero is accepted.
        if (!(clip.length >= 0.0F) || std::isinf(clip.length)) {
            Fail(where + " has a clip of length " + std::to_string(clip.length));
        }
        made.length = clip.length;
        made.loop = clip.loop;
        for (const AnimationTrack& track : clip.tracks) {
            AddTrack(made, track, where);
        }
        made.events = clip.events;
        for (const AnimationClipEvent& event : made.events) {
            // Both ends count as inside: in a clip of length 2 an event at 2.0 passes and one at
            // 2.1 fails. NaN fails as well.
            if (!(event.time >= 0.0F && event.time <= clip.length)) {
                Fail(where + " has the event '" + event.function + "' outside its clip");
            }
            if (event.function.empty()) {
                Fail(where + " has an event without a function name");
            }
        }
        // Must follow the check above, because a NaN time would break the strict ordering the sort
        // relies on.
        std::stable_sort(made.events.begin(), made.events.end(),
                         [](const AnimationClipEvent& a, const AnimationClipEvent& b) { return a.time < b.time; });
        for (const AnimatorTransition& transition : state.transitions) {
            made.transitions.push_back(Transition(transition, "a transition of " + where));
        }
        for (const std::string& behaviour : state.behaviours) {
            const StateBehaviourType* type = StateBehaviourRegistry::Find(behaviour);
            if (type == nullptr) {
                UnknownBehaviour(where, behaviour);
            }
            made.behaviours.push_back(type);
        }
        return made;
    }

    // Splits the property at its first dot and merges transform curves by path and channel:
    // position.x and position.y of one path end up as axes 0 and 1 of a single track. A property
    // whose first part is no transform group becomes a named float under its whole text.
    void AddTrack(CompiledState& state, const AnimationTrack& track, const std::string& where) const {
        static const std::map<std::string_view, TrackChannel, std::less<>> kGroups = {
            {"position", TrackChannel::Position}, {"rotation", TrackChannel::Rotation}, {"scale", TrackChannel::Scale}};
        const std::string_view property = track.property;
        const std::size_t dot = property.find('.');
        // Without a dot the whole property is looked up, so a bare "position" still finds its
        // group and is then refused for its missing axis instead of passing as a named float.
        const auto group = kGroups.find(property.substr(0, dot));
        if (group == kGroups.end()) {
            if (property.empty()) {
                Fail(where + " has a track without a property");
            }
            CompiledTrack made;
            made.path = track.path;
            made.property = track.property;
            made.curve = track.curve;
            state.tracks.push_back(std::move(made));
            return;
        }
        const std::string_view axisName = dot == std::string_view::npos ? "" : property.substr(dot + 1);
        // The size test comes first, so an empty axis name is never indexed.
        if (axisName.size() != 1 || axisName[0] < 'x' || axisName[0] > 'z') {
            Fail(where + " has a track of '" + track.property + "', which is no transform channel (" +
                 std::string(group->first) + ".x, .y or .z)");
        }
        // The check above limits this to 0, 1 or 2, the bounds of axes.
        const auto axis = static_cast<std::size_t>(axisName[0] - 'x');
        auto existing = std::find_if(state.tracks.begin(), state.tracks.end(), [&](const CompiledTrack& t) {
            return t.channel == group->second && t.path == track.path;
        });
        if (existing == state.tracks.end()) {
            CompiledTrack made;
            made.path = track.path;
            made.channel = group->second;
            state.tracks.push_back(std::move(made));
            // push_back may move the vector's storage, so the iterator is taken anew.
            existing = std::prev(state.tracks.end());
        }
        if (existing->axes[axis]) {
            Fail(where + " animates '" + track.property + "' of '" + track.path + "' twice");
        }
        existing->axes[axis] = track.curve;
    }

    const AnimatorController& source_;
    const std::vector<CompiledParameter>* parameters_ = nullptr;
};

} // namespace

// The result does not refer to the source: names, curves and events are copied, while behaviours
// point to their registry entries.
std::shared_ptr<const CompiledController> CompiledController::Compile(const AnimatorController& controller) {
    return Compiler(controller).Run();
}

// At most one parameter can match, since Run refuses two with the same hash.
int CompiledController::FindParameter(std::int32_t hash) const noexcept {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].hash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace Engine::Detail
