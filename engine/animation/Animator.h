#pragma once
// Animator: the component that plays an animation controller (AnimatorController.h) on its game object. The
// module's other types are listed in Animation.h.
//
// Playing. Every enabled animator whose object is active moves in the frame's Animators phase (Loop.h: after the
// normal tweens, before LateUpdate) by the frame's scaled time, so slow motion slows it and time scale 0 stops it.
// One move (also Update(dt), called by hand):
//   1. transitions: the first transition that holds fires (AnimatorController.h): the old state's behaviours get
//      OnStateExit, the new state starts at time 0 and its behaviours get OnStateEnter;
//   2. time: the state's time grows by dt;
//   3. pose: the state's clip is sampled at its time (looping clips wrap, others hold their last pose) and
//      written;
//   4. events: the clip events that the time passed in this move are called in time order (a long move calls
//      every one it passed, a looping clip each loop's again). A move of 0 passes none: Update(0) right after a
//      trigger shows the new state's first pose at once, and its events come with later moves. An event at time 0
//      comes with the first move that advances the state.
// A state left before an event's time never calls it. Every call into game code (behaviours, events) runs
// inside the engine's guard; afterwards the animator re-reads whether it still lives and still plays the same
// state, and stops the move otherwise, so a handler may set triggers, move the animator (Update), swap its
// controller or destroy it.
//
// Parameters are set by name or by id (StringToHash, the same for every controller, so ids can be computed once
// before any controller is known). A parameter the controller does not have is ignored with a warning in the
// log; reading one gives false or 0. Triggers stay set until a transition uses them or the animator is rebound.
//
// The controller. The animator takes its controller when it is enabled, when SetController gives it one (also on
// an inactive object), or at the first call that needs it after the field was changed: it checks it (a
// Runtime::FormatError for bad content, AnimatorController.h), makes its own instances of the state behaviours,
// sets every parameter to its default and enters the default state. Rebind does the same with the controller it
// has, and shows the default state's first pose at once. Disabling the animator stops it where it is; it keeps
// its state, parameters and pose, and goes on from there when enabled again.
//
// Thread: the main thread only.

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "runtime/Reflection.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class IPropertyTarget;
class Transform;

namespace Detail {
class AnimatorSystem;
struct CompiledController;
struct CompiledState;
struct CompiledTransition;
} // namespace Detail

class Animator final : public Behaviour {
public:
    BRINDLE_OBJECT(Animator)

    // The controller the animator plays (templates set it). Prefer SetController, which takes it at once.
    std::shared_ptr<AnimatorController> controller;

    Animator();
    ~Animator() override;

    // A parameter's id: the same for a name in every controller (FNV-1a of the name's bytes).
    static std::int32_t StringToHash(std::string_view name) noexcept;

    void SetController(std::shared_ptr<AnimatorController> value);

    void SetTrigger(std::string_view name);
    void SetTrigger(std::int32_t id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(std::int32_t id);
    void SetBool(std::string_view name, bool value);
    void SetBool(std::int32_t id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(std::int32_t id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(std::int32_t id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(std::int32_t id) const;

    // Moves the animator by deltaTime seconds now (see Playing above), enabled or not.
    void Update(float deltaTime);
    // Back to the default state, every parameter to its default, no trigger set; the default state's first pose
    // is shown at once.
    void Rebind();

    // The state of layer 0, the only layer (Runtime::ArgumentOutOfRangeError "layer" for another). Before the
    // animator has taken its controller: the controller's default state at time 0; without a controller: empty.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    BRINDLE_FIELDS(Animator, BRINDLE_FIELD(controller))

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The engine's per-frame call is not how an animator moves (see Playing above).
    using Behaviour::Update;

private:
    friend class Detail::AnimatorSystem;

    // What a track of the current state writes to.
    struct Binding {
        Ref<Transform> transform;
        Ref<Component> component;
        IPropertyTarget* target = nullptr;
    };

    // Takes the controller in the field when it is not the one taken (and did not fail already).
    void EnsureBound();
    void Bind(const std::shared_ptr<AnimatorController>& source);
    const Detail::CompiledState& current() const;
    int Parameter(std::int32_t id, const char* kind) const;
    // The value by id as the controller declares it before it is taken.
    int DeclaredValue(std::int32_t id) const;
    void Set(std::int32_t id, int value, const char* kind);
    const Detail::CompiledTransition* Pick() const;
    // Each returns false when the animator died or another call changed its state meanwhile.
    bool Enter(int state, bool exitFirst);
    bool Step(float deltaTime);
    bool FireEvents(double from, double to, std::uint64_t serial);
    void Resolve();
    void ApplyPose();
    AnimatorStateInfo Info(int state, double time) const;

    std::shared_ptr<AnimatorController> bound_;
    std::shared_ptr<AnimatorController> failed_;
    std::shared_ptr<const Detail::CompiledController> compiled_;
    std::vector<int> values_;
    int state_ = -1;
    double time_ = 0.0;
    // The clip time up to which events have run in the loop eventLoop_; below 0 before any.
    double eventsUpTo_ = -1.0;
    std::int64_t eventLoop_ = 0;
    // Changes with every state entry and every controller taken.
    std::uint64_t serial_ = 0;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours_;
    std::vector<Binding> bindings_;
    // The place in the animator system's list (AnimatorSystem.h), or -1.
    int systemSlot_ = -1;
};
BRINDLE_TYPE(Animator, "Engine", "Animator");

} // namespace Engine
