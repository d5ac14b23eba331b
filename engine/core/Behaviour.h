#pragma once
// Behaviour: the base of the game's components, with the enabled flag and the lifecycle calls.
//
// Lifecycle, exactly:
// - Awake: once, when the component's game object is first active in the hierarchy: inside AddComponent
//   for an object that is active, otherwise at the first activation (SetActive, SetParent). It runs also
//   when the behaviour itself is disabled.
// - OnEnable: right after Awake, and again on every later change to "enabled and active in the hierarchy".
//   OnDisable: on every change away from that state (SetEnabled(false), SetActive(false) on the object or
//   an ancestor, moving under an inactive parent, destruction). OnDisable comes only after an OnEnable.
// - Start: once, in the pending-Start phase of the first frame in which the behaviour is enabled at that
//   phase; always before its first FixedUpdate, Update and LateUpdate. A behaviour enabled during a frame's
//   Start phase or later starts in the next frame.
// - FixedUpdate, Update, LateUpdate: every fixed step / frame while enabled and started. Each pass walks only
//   the behaviours whose class replaces that call: AddComponent reads it from the class (BehaviourPhases below),
//   so a behaviour that overrides only Update costs nothing in the FixedUpdate and LateUpdate passes.
// - OnDestroy: once, when the component or its object is destroyed, after OnDisable, for behaviours that
//   woke; never for one whose object was never active.
// - OnCollisionEnter(collision), OnTriggerEnter(other), OnTriggerExit(other): the physics calls
//   (engine/physics/Physics.h says which pairs make them), made in the FixedContacts phase of a fixed step to
//   every behaviour of the receiving object that is enabled and active in the hierarchy, in component order.
// - OnApplicationPause(paused), OnApplicationFocus(focused), OnApplicationQuit(): sent to every behaviour
//   whose object is active in the hierarchy, enabled or not (the enabled flag gates only OnEnable/OnDisable,
//   Start and the per-frame calls), started or not.
//
// Order. Activating a subtree visits its objects depth first (an object, then its children in order) and
// each object's components in order, giving each behaviour Awake then OnEnable before the next behaviour.
// Deactivation visits in the same order. The per-frame calls go to the behaviours in the order of their
// most recent OnEnable, the application calls in the order the behaviours woke, so components added at run
// time wake, enable and are called in the order of adding.
//
// Re-entrancy. Each visit re-reads the current state, so a callback may freely enable, disable, activate,
// deactivate, add, destroy or re-parent: e.g. SetActive(false) inside OnEnable gives that behaviour its
// OnDisable at once, and the not-yet-visited behaviours of the object stay asleep until it is active again.
// Behaviours enabled during a frame's pass (say, added in Update) get their calls from the next pass on;
// behaviours disabled or destroyed during a pass get no further call in it.
//
// Routines (Routine.h): StartCoroutine runs a routine on this behaviour; it is stopped by StopCoroutine,
// StopAllCoroutines, the deactivation of the object (or an ancestor) and destruction, not by SetEnabled(false).
//
// Every lifecycle call runs inside the engine's Guard (Guard.h): a thrown error is logged with the
// object's name and the engine goes on.
//
// Thread: the main thread only.

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <type_traits>

namespace Engine {

class Collider;
class Collision;

namespace Detail {
struct BehaviourPhases;
} // namespace Detail

class Behaviour : public Component {
public:
    bool enabled() const noexcept { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy (and OnEnable delivered).
    bool isActiveAndEnabled() const noexcept { return enabledState_; }

    // Starts the routine and runs its first step now, up to its first wait. On a behaviour whose object is
    // inactive (or that is being destroyed) the routine is not started: an error is logged and the handle is
    // empty. Runtime::ArgumentNullError ("routine") for an empty routine.
    Coroutine StartCoroutine(Routine routine);
    // Stops a routine this behaviour started; a handle of another behaviour's routine is left alone.
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Detail::World;
    friend struct Detail::BehaviourPhases;

    bool enabled_ = true;
    bool awake_ = false;
    bool enabledState_ = false;
    bool started_ = false;
    bool destroyCalled_ = false;
    // The per-frame passes this behaviour's class takes part in (Detail::BehaviourPhases); all of them until
    // AddComponent says otherwise.
    std::uint8_t phases_ = 0xFF;
    int fixedUpdateSlot_ = -1;
    int updateSlot_ = -1;
    int lateUpdateSlot_ = -1;
    int startSlot_ = -1;
    int wokenSlot_ = -1;
    // Set once a routine was started here, so that deactivation looks for routines to stop only then.
    bool hasRoutines_ = false;
};

namespace Detail {

// Which of the per-frame calls a behaviour class replaces, read from the class itself when AddComponent makes one:
// a class that takes Behaviour's empty FixedUpdate, Update or LateUpdate is left out of that pass. A call that a
// class in between declared out of this struct's reach counts as replaced, so a doubt always keeps the call.
struct BehaviourPhases {
    static constexpr std::uint8_t kFixedUpdate = 1;
    static constexpr std::uint8_t kUpdate = 2;
    static constexpr std::uint8_t kLateUpdate = 4;

#define BRINDLE_REPLACES(Call)                                                                                         \
    template <class T> static constexpr bool Replaces##Call() noexcept {                                               \
        if constexpr (requires { &T::Call; }) {                                                                        \
            return !std::is_same_v<decltype(&T::Call), void (Behaviour::*)()>;                                         \
        } else {                                                                                                       \
            return true;                                                                                               \
        }                                                                                                              \
    }
    BRINDLE_REPLACES(FixedUpdate)
    BRINDLE_REPLACES(Update)
    BRINDLE_REPLACES(LateUpdate)
#undef BRINDLE_REPLACES

    template <class T> static constexpr std::uint8_t Of() noexcept {
        return static_cast<std::uint8_t>((ReplacesFixedUpdate<T>() ? kFixedUpdate : 0) |
                                         (ReplacesUpdate<T>() ? kUpdate : 0) |
                                         (ReplacesLateUpdate<T>() ? kLateUpdate : 0));
    }
};

// Declared in GameObject.h for AddComponent.
template <class T> std::uint8_t BehaviourPhasesOf() noexcept {
    static_assert(std::is_base_of_v<Behaviour, T>);
    return BehaviourPhases::Of<T>();
}

} // namespace Detail
} // namespace Engine
