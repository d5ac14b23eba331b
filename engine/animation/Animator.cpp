/*
 * Runs a state machine over a controller's compiled form and writes the playing state's curves to
 * transforms and named float properties. Binding compiles the controller, fills the parameter
 * values and enters the default state; a step then takes at most one transition, moves the time,
 * poses the object and calls the events passed. Behaviours and event handlers may re-enter or
 * destroy the animator meanwhile, so an entry or rebind raises serial_, and code that called out
 * stops when the number has changed.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/animation/detail/AnimatorSystem.h"
#include "engine/animation/detail/CompiledController.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/World.h"
#include "engine/tween/IPropertyTarget.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace Engine {

BRINDLE_COMPONENT(Animator);

namespace {

// Keeps destroyed objects' memory while an animator calls game code outside a frame, as a frame does.
class WorldPin {
public:
    WorldPin() {
        if (Detail::World* world = Detail::World::TryGet()) {
            pin_.emplace(*world);
        }
    }

private:
    std::optional<Detail::World::Pin> pin_;
};

} // namespace

Animator::Animator() = default;

Animator::~Animator() {
    if (systemSlot_ >= 0) {
        if (Detail::AnimatorSystem* system = Detail::AnimatorSystem::TryCurrent()) {
            system->Remove(*this);
        }
    }
}

// 32-bit FNV-1a over the name's bytes. The cast to unsigned char stops bytes above 127 from
// sign-extending, so ids do not depend on whether char is signed. An empty name gives the start
// value, -2128831035 as a signed number.
std::int32_t Animator::StringToHash(std::string_view name) noexcept {
    std::uint32_t hash = 2166136261U;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619U;
    }
    return static_cast<std::int32_t>(hash);
}

void Animator::OnEnable() {
    Detail::AnimatorSystem::Current().Add(*this);
    EnsureBound();
}

// Only leaves the system: state, time and parameter values stay, so enabling again with the same
// controller goes on where it stopped.
void Animator::OnDisable() {
    if (Detail::AnimatorSystem* system = Detail::AnimatorSystem::TryCurrent()) {
        system->Remove(*this);
    }
}

void Animator::SetController(std::shared_ptr<AnimatorController> value) {
    controller = std::move(value);
    // Forgets an earlier failure and binds without comparing, so setting the same controller again
    // recompiles it and restarts from the default state.
    failed_.reset();
    Bind(controller);
}

// Binds when the controller field differs from what is bound. One that failed to compile is not
// tried again here, otherwise each step would throw the same error anew.
void Animator::EnsureBound() {
    if (controller != bound_ && controller != failed_) {
        Bind(controller);
    }
}

// Exits the old state, drops everything made from the old controller, then compiles and enters the
// new one. A null source leaves the animator unbound with state_ at -1; so does a failed compile,
// which also passes its error on.
void Animator::Bind(const std::shared_ptr<AnimatorController>& source) {
    const WorldPin pin;
    const Ref<Animator> self(this);
    // The state being left says so first.
    if (compiled_ && state_ >= 0) {
        // A nested bind or entry raises serial_ above this copy. It has then already set up the
        // animator, so this call returns without clearing that work.
        const std::uint64_t serial = ++serial_;
        const AnimatorStateInfo leaving = Info(state_, time_);
        for (const auto& behaviour : behaviours_[static_cast<std::size_t>(state_)]) {
            Guard::Call(this, [&] { behaviour->OnStateExit(*this, leaving); });
            if (!self || serial_ != serial) {
                return;
            }
        }
    }
    ++serial_;
    compiled_.reset();
    bound_.reset();
    failed_.reset();
    values_.clear();
    behaviours_.clear();
    bindings_.clear();
    state_ = -1;
    if (!source) {
        return;
    }
    std::shared_ptr<const Detail::CompiledController> compiled;
    try {
        compiled = Detail::CompiledController::Compile(*source);
    } catch (...) {
        failed_ = source;
        throw;
    }
    compiled_ = std::move(compiled);
    bound_ = source;
    // values_ runs parallel to the compiled parameters, and conditions index it directly. Triggers
    // start at 0 whatever default they carry.
    for (const Detail::CompiledParameter& parameter : compiled_->parameters) {
        values_.push_back(parameter.type == AnimatorParameterType::Trigger ? 0 : parameter.defaultValue);
    }
    behaviours_.resize(compiled_->states.size());
    for (std::size_t i = 0; i < compiled_->states.size(); ++i) {
        for (const StateBehaviourType* type : compiled_->states[i].behaviours) {
            behaviours_[i].push_back(type->Create());
        }
    }
    Enter(compiled_->defaultState, false);
}

const Detail::CompiledState& Animator::current() const {
    return compiled_->states[static_cast<std::size_t>(state_)];
}

// Switches to a state; if it is the one playing, it exits and starts again from time 0. True means
// this entry is still the latest and the animator still exists.
bool Animator::Enter(int state, bool exitFirst) {
    const Ref<Animator> self(this);
    std::uint64_t serial = ++serial_;
    if (exitFirst && state_ >= 0) {
        const AnimatorStateInfo leaving = Info(state_, time_);
        for (const auto& behaviour : behaviours_[static_cast<std::size_t>(state_)]) {
            Guard::Call(this, [&] { behaviour->OnStateExit(*this, leaving); });
            if (!self || serial_ != serial) {
                return false;
            }
        }
    }
    serial = ++serial_;
    state_ = state;
    time_ = 0.0;
    // Event ranges exclude their lower end, so -1 lets an event at time 0 fire on the first move.
    eventsUpTo_ = -1.0;
    eventLoop_ = 0;
    Resolve();
    const AnimatorStateInfo entered = Info(state_, 0.0);
    for (const auto& behaviour : behaviours_[static_cast<std::size_t>(state_)]) {
        Guard::Call(this, [&] { behaviour->OnStateEnter(*this, entered); });
        if (!self || serial_ != serial) {
            return false;
        }
    }
    return true;
}

// Finds the targets once per entry, so a child or component added later is not animated until a
// state is entered again.
void Animator::Resolve() {
    bindings_.clear();
    const Detail::CompiledState& state = current();
    for (const Detail::CompiledTrack& track : state.tracks) {
        Binding binding;
        Transform* node = track.path.empty() ? transform() : transform()->Find(track.path);
        if (node != nullptr && track.channel != Detail::TrackChannel::Property) {
            binding.transform = node;
        } else if (node != nullptr) {
            for (Component* component : node->gameObject()->GetComponents<Component>()) {
                auto* target = dynamic_cast<IPropertyTarget*>(component);
                if (target != nullptr && target->GetFloatProperty(track.property)) {
                    binding.component = component;
                    binding.target = target;
                    break;
                }
            }
        }
        if (!binding.transform && !binding.component) {
            Debug::LogWarning("The animation track '" + track.property + "' of '" + track.path + "' in the state '" +
                                  state.name + "' finds nothing to animate under '" + gameObject()->name() + "'.",
                              this);
        }
        // Pushed even when nothing was found, because ApplyPose pairs bindings_[i] with tracks[i].
        bindings_.push_back(binding);
    }
}

AnimatorStateInfo Animator::Info(int state, double time) const {
    const Detail::CompiledState& played = compiled_->states[static_cast<std::size_t>(state)];
    AnimatorStateInfo info;
    info.name = played.name;
    info.nameHash = played.hash;
    info.length = played.length;
    info.loop = played.loop;
    // Not wrapped for loops: 5 seconds into a 2 second clip is 2.5. A clip of length 0 counts as
    // finished, at 1.
    info.normalizedTime = played.length > 0.0F ? static_cast<float>(time / played.length) : 1.0F;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer != 0) {
        throw Runtime::ArgumentOutOfRangeError("layer", "An animator has one layer, layer 0.");
    }
    if (compiled_ && bound_ == controller && state_ >= 0) {
        return Info(state_, time_);
    }
    // A const method cannot bind, so until then it describes the start of the controller's default
    // state, or of its first state when the name matches none.
    AnimatorStateInfo info;
    if (controller && controller != failed_ && !controller->states.empty()) {
        const auto named = std::find_if(controller->states.begin(), controller->states.end(),
                                        [this](const AnimatorState& s) { return s.name == controller->defaultState; });
        const AnimatorState& state = named != controller->states.end() ? *named : controller->states.front();
        info.name = state.name;
        info.nameHash = StringToHash(state.name);
        info.length = state.clip.length;
        info.loop = state.clip.loop;
        info.normalizedTime = state.clip.length > 0.0F ? 0.0F : 1.0F;
    }
    return info;
}

// [SECTION] Parameters

int Animator::Parameter(std::int32_t id, const char* kind) const {
    if (!compiled_) {
        return -1;
    }
    const int index = compiled_->FindParameter(id);
    if (index < 0) {
        Debug::LogWarning(std::string("The animator of '") + gameObject()->name() + "' has no " + kind +
                              " parameter with the id " + std::to_string(id) + "; it is ignored.",
                          this);
    }
    return index;
}

// Reads without binding: a bound animator answers from values_, an unbound one from the defaults
// its controller declares. Unknown ids read as 0, without the warning that setters give.
int Animator::DeclaredValue(std::int32_t id) const {
    if (compiled_ && bound_ == controller) {
        const int index = compiled_->FindParameter(id);
        return index >= 0 ? values_[static_cast<std::size_t>(index)] : 0;
    }
    if (controller) {
        for (const AnimatorParameter& parameter : controller->parameters) {
            if (StringToHash(parameter.name) == id) {
                return parameter.type == AnimatorParameterType::Int    ? parameter.defaultInt
                       : parameter.type == AnimatorParameterType::Bool ? static_cast<int>(parameter.defaultBool)
                                                                       : 0;
            }
        }
    }
    return 0;
}

void Animator::Set(std::int32_t id, int value, const char* kind) {
    // Bound first, since binding fills values_ with defaults and would wipe a value stored
    // earlier. This can enter the default state and so run its behaviours.
    EnsureBound();
    const int index = Parameter(id, kind);
    if (index >= 0) {
        values_[static_cast<std::size_t>(index)] = value;
    }
}

void Animator::SetTrigger(std::string_view name) {
    Set(StringToHash(name), 1, "trigger");
}
void Animator::SetTrigger(std::int32_t id) {
    Set(id, 1, "trigger");
}
void Animator::ResetTrigger(std::string_view name) {
    Set(StringToHash(name), 0, "trigger");
}
void Animator::ResetTrigger(std::int32_t id) {
    Set(id, 0, "trigger");
}
void Animator::SetBool(std::string_view name, bool value) {
    Set(StringToHash(name), value ? 1 : 0, "bool");
}
void Animator::SetBool(std::int32_t id, bool value) {
    Set(id, value ? 1 : 0, "bool");
}
bool Animator::GetBool(std::string_view name) const {
    return DeclaredValue(StringToHash(name)) != 0;
}
bool Animator::GetBool(std::int32_t id) const {
    return DeclaredValue(id) != 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    Set(StringToHash(name), value, "int");
}
void Animator::SetInteger(std::int32_t id, int value) {
    Set(id, value, "int");
}
int Animator::GetInteger(std::string_view name) const {
    return DeclaredValue(StringToHash(name));
}
int Animator::GetInteger(std::int32_t id) const {
    return DeclaredValue(id);
}

// [SECTION] Moving

void Animator::Update(float deltaTime) {
    Step(deltaTime);
}

void Animator::Rebind() {
    EnsureBound();
    if (!compiled_) {
        return;
    }
    const WorldPin pin;
    const Ref<Animator> self(this);
    // Reset before Enter, so the exit and enter behaviours already read the defaults.
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const Detail::CompiledParameter& parameter = compiled_->parameters[i];
        values_[i] = parameter.type == AnimatorParameterType::Trigger ? 0 : parameter.defaultValue;
    }
    if (Enter(compiled_->defaultState, true) && self) {
        ApplyPose();
    }
}

// Returns the first transition that holds: the any-state list goes first, then the current
// state's, each in its stored order.
const Detail::CompiledTransition* Animator::Pick() const {
    const float normalized = Info(state_, time_).normalizedTime;
    const auto holds = [this, normalized](const Detail::CompiledTransition& transition) {
        // The time is unwrapped: an exit time of 0.75 on a 2 second clip blocks until 1.5 seconds,
        // and later loops no longer block. With no conditions, the exit time alone decides.
        if (transition.hasExitTime && normalized < transition.exitTime) {
            return false;
        }
        return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                           [this](const Detail::CompiledCondition& condition) {
                               const int value = values_[static_cast<std::size_t>(condition.parameter)];
                               switch (condition.mode) {
                               case AnimatorConditionMode::If:
                                   return value != 0;
                               case AnimatorConditionMode::IfNot:
                                   return value == 0;
                               case AnimatorConditionMode::Equals:
                                   return value == condition.threshold;
                               case AnimatorConditionMode::NotEqual:
                                   return value != condition.threshold;
                               case AnimatorConditionMode::Greater:
                                   return value > condition.threshold;
                               case AnimatorConditionMode::Less:
                                   return value < condition.threshold;
                               }
                               return false;
                           });
    };
    for (const Detail::CompiledTransition& transition : compiled_->anyState) {
        // Going to the state already playing needs byTrigger; a bool condition that stays true
        // would otherwise restart the state on each step.
        if (holds(transition) && (transition.destination != state_ || transition.byTrigger)) {
            return &transition;
        }
    }
    for (const Detail::CompiledTransition& transition : current().transitions) {
        if (holds(transition)) {
            return &transition;
        }
    }
    return nullptr;
}

bool Animator::Step(float deltaTime) {
    EnsureBound();
    if (!compiled_ || state_ < 0) {
        return true;
    }
    const WorldPin pin;
    const Ref<Animator> self(this);
    if (const Detail::CompiledTransition* transition = Pick()) {
        // Uses up the triggers this transition tests and leaves others set. Done before Enter, so
        // a trigger that an exit or enter behaviour sets is kept for the next step.
        for (const Detail::CompiledCondition& condition : transition->conditions) {
            if (compiled_->parameters[static_cast<std::size_t>(condition.parameter)].type ==
                AnimatorParameterType::Trigger) {
                values_[static_cast<std::size_t>(condition.parameter)] = 0;
            }
        }
        if (!Enter(transition->destination, true) || !self) {
            return false;
        }
    }
    const std::uint64_t serial = serial_;
    const double from = time_;
    // A state just entered receives the whole deltaTime. Zero or less still tests transitions and
    // poses, but moves no time and fires no events.
    if (deltaTime > 0.0F) {
        time_ += deltaTime;
    }
    // Posed before the events, so handlers see the object as it stands at the new time.
    ApplyPose();
    return deltaTime <= 0.0F || FireEvents(from, time_, serial);
}

void Animator::ApplyPose() {
    const Detail::CompiledState& state = current();
    double clipTime = 0.0;
    // With length 2, time 5 samples at 1 when looping and at 2, the held end, when not. Wrapping
    // in double before the cast to float keeps precision in long play.
    if (state.length > 0.0F) {
        clipTime = state.loop ? std::fmod(time_, static_cast<double>(state.length))
                              : std::min(time_, static_cast<double>(state.length));
    }
    const auto at = static_cast<float>(clipTime);
    for (std::size_t i = 0; i < state.tracks.size(); ++i) {
        const Detail::CompiledTrack& track = state.tracks[i];
        const Binding& binding = bindings_[i];
        if (track.channel == Detail::TrackChannel::Property) {
            if (binding.component) {
                binding.target->SetFloatProperty(track.property, track.curve.Evaluate(at));
            }
            continue;
        }
        Transform* node = binding.transform.Get();
        if (node == nullptr) {
            continue;
        }
        // Starts from the node's present value, so axes without a curve keep it.
        Vector3 value = track.channel == Detail::TrackChannel::Position   ? node->localPosition()
                        : track.channel == Detail::TrackChannel::Rotation ? node->localEulerAngles()
                                                                          : node->localScale();
        for (int axis = 0; axis < 3; ++axis) {
            if (const auto& curve = track.axes[static_cast<std::size_t>(axis)]) {
                value[axis] = curve->Evaluate(at);
            }
        }
        if (track.channel == Detail::TrackChannel::Position) {
            node->SetLocalPosition(value);
        } else if (track.channel == Detail::TrackChannel::Rotation) {
            node->SetLocalEulerAngles(value);
        } else {
            node->SetLocalScale(value);
        }
    }
}

bool Animator::FireEvents(double from, double to, std::uint64_t serial) {
    const Ref<Animator> self(this);
    const Detail::CompiledState& state = current();
    if (state.events.empty()) {
        return true;
    }
    const double length = state.length;
    // Calls the events of the clip time range (after, upTo] in this loop; false when the call changed things.
    const auto fire = [&](double after, double upTo) {
        for (const AnimationClipEvent& event : state.events) {
            if (event.time > after && event.time <= upTo) {
                AnimationEvents::Send(*gameObject(), event.function, this);
                // state refers into compiled_, which a handler may have replaced, so this check
                // comes before the loop touches the next event.
                if (!self || serial_ != serial) {
                    return false;
                }
            }
        }
        return true;
    };
    if (!state.loop || length <= 0.0) {
        const double upTo = std::min(to, length);
        const double after = eventsUpTo_;
        // Stored before firing, so a handler that steps the animator does not get the same events
        // again. Once the end is reached, both bounds equal length and nothing more fires.
        eventsUpTo_ = upTo;
        return fire(after, upTo);
    }
    // A looping clip: each loop passed calls its events, up to a bound per move so that a huge step of a short
    // clip cannot hang the frame.
    constexpr std::int64_t kMaxLoopsPerMove = 64;
    const auto last = static_cast<std::int64_t>(std::floor(to / length));
    // Serves the last loop and at most 64 before it; older loops lose their events.
    const std::int64_t first = std::max(eventLoop_, last - kMaxLoopsPerMove);
    for (std::int64_t loop = first; loop <= last; ++loop) {
        // Length 2, from 1.5 to 2.5: loop 0 fires (1.5, 2], then loop 1 fires (-1, 0.5], so events
        // at 2 and at 0 are both called at the seam.
        const double after = loop == eventLoop_ ? eventsUpTo_ : -1.0;
        const double upTo = loop == last ? to - static_cast<double>(last) * length : length;
        eventLoop_ = loop;
        eventsUpTo_ = upTo;
        if (!fire(after, upTo)) {
            return false;
        }
    }
    (void)from;
    return true;
}

} // namespace Engine
