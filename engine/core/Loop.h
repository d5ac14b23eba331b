#pragma once
// Loop: the engine instance and its frame. Constructing a Loop starts the engine (an empty active scene
// "Main", the persistent scene, Time reset to its defaults on the loop's clock); destroying it destroys
// every remaining object with its OnDisable/OnDestroy calls. One Loop exists at a time.
//
// One frame (RunFrame), in exactly this order:
//   1. Input                    hooks
//   2. MainThreadDispatch       hooks: the loop's main-thread dispatcher runs the work handed to the main
//                               thread and its due timers (MainThreadDispatcher.h), then the other hooks
//   3. fixed steps of scaled time, 0..n per frame (Time.h), each:
//        FixedPhysics hooks, then every behaviour's FixedUpdate, then FixedContacts hooks
//   4. pending Start            behaviours enabled since the last Start phase and not yet started
//   5. Update                   every started, enabled behaviour
//   6. Routines                 hooks: the routines' waits for frames, time and conditions (Routine.h) first
//   7. TweensNormal             hooks
//   8. Animators                hooks
//   9. LateUpdate               every started, enabled behaviour
//  10. TweensLate               hooks
//  11. Gui                      hooks: the immediate-mode GUI pass
//  12. Render                   hooks
//  13. EndOfFrame               hooks: routines waiting for the end of the frame
//  14. deferred destroys        Object::Destroy requests that are due, then a pending scene load
//  15. SettingsFlush            hooks: stored settings are committed when they changed
//
// Hooks are registered by the other rooms: an ordered list per phase (ascending order key, equal keys in
// the order of registration). A hook added while its phase runs is first called in the phase's next run; a
// removed hook is never called again, not even later in the run in progress. Every hook call and every lifecycle call
// is guarded (Guard.h): an error is logged and the frame goes on.
//
// Application events (SendApplicationPause / Focus / Quit) go first to the behaviours of the objects active in
// the hierarchy (Behaviour.h), then to the application hooks of that kind (for example the settings store, which
// commits on pause and quit).
//
// Thread: the main thread only.

#include "engine/core/Clock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class MainThreadDispatcher;

namespace Detail {
class RoutineScheduler;
class World;
} // namespace Detail

enum class FramePhase {
    Input,
    MainThreadDispatch,
    FixedPhysics,
    FixedContacts,
    Routines,
    TweensNormal,
    Animators,
    TweensLate,
    Gui,
    Render,
    EndOfFrame,
    SettingsFlush,
};

enum class ApplicationEvent { Pause, Focus, Quit };

using HookId = std::uint64_t;

class Loop {
public:
    // Runs on the given clock; a MonotonicClock when none is given.
    explicit Loop(std::shared_ptr<Clock> clock = nullptr);
    ~Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    // The running loop, or nullptr.
    static Loop* Current() noexcept;

    // Adds a hook to a phase and returns its id. Runtime::ArgumentNullError ("hook") for an empty hook.
    HookId AddHook(FramePhase phase, std::string name, std::function<void()> hook, int order = 0);
    // Adds a hook for an application event; its argument is paused / focused (always true for Quit).
    HookId AddApplicationHook(ApplicationEvent event, std::string name, std::function<void(bool)> hook, int order = 0);
    // Removes a hook of either kind; false when the id is unknown (or already removed).
    bool RemoveHook(HookId id);

    // Runs one frame. Calling it from inside a frame throws Runtime::InvalidOperationError.
    void RunFrame();
    // Runs frames until keepRunning() answers false, pacing them to Time::targetFrameRate when it is set. A quit
    // request (RequestQuit, Application::Quit) ends the run after the frame in which it was made, without
    // asking keepRunning again, and takes the quit sequence (SendQuitSequence) before returning.
    void Run(const std::function<bool()>& keepRunning);
    bool inFrame() const noexcept { return inFrame_; }

    // Asks the loop to stop after the current frame (before the next one when called between frames).
    void RequestQuit() noexcept { quitRequested_ = true; }
    bool quitRequested() const noexcept { return quitRequested_; }
    // The last focus sent (SendApplicationFocus); true until the first says otherwise.
    bool focused() const noexcept { return focused_; }

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    // OnApplicationQuit to the behaviours, then the Quit hooks; later calls do nothing.
    void SendApplicationQuit();
    // The normal way out: SendApplicationPause(true), unless the last pause sent already said paused, then
    // SendApplicationQuit, so whatever saves on pause saves before the quit. Nothing once the quit was sent.
    // The loop's end then destroys every object.
    void SendQuitSequence();

    Clock& clock() noexcept { return *clock_; }
    // The dispatch context of the main thread, created with the loop (and current on its thread meanwhile).
    MainThreadDispatcher& dispatcher() noexcept { return *dispatcher_; }
    // The routines of the behaviours (internal: game code uses Behaviour::StartCoroutine).
    Detail::RoutineScheduler& routines() noexcept { return *routines_; }

private:
    struct Hook {
        HookId id;
        std::string name;
        int order;
        std::function<void()> frame;
        std::function<void(bool)> application;
        bool removed = false;
    };
    using HookList = std::vector<std::shared_ptr<Hook>>;

    HookList& ListFor(FramePhase phase);
    HookList& ListFor(ApplicationEvent event);
    static void Insert(HookList& list, std::shared_ptr<Hook> hook);
    void RunPhase(FramePhase phase);
    void RunApplicationHooks(ApplicationEvent event, bool value);

    std::shared_ptr<Clock> clock_;
    std::unique_ptr<Detail::World> world_;
    std::unique_ptr<MainThreadDispatcher> dispatcher_;
    std::unique_ptr<Detail::RoutineScheduler> routines_;
    std::vector<HookList> phaseHooks_;
    std::vector<HookList> applicationHooks_;
    HookId nextHookId_ = 1;
    bool inFrame_ = false;
    bool quitSent_ = false;
    bool quitRequested_ = false;
    bool focused_ = true;
    bool paused_ = false;
};

} // namespace Engine
