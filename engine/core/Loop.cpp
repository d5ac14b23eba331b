/*
 * Drives the engine by walking the hook lists of the phases and calling the World's lifecycle
 * passes between them. The constructor resets Time on the clock, publishes the loop as current and
 * adds the dispatcher's hook; Run then repeats RunFrame and sleeps on the same clock. Hooks live
 * in shared entries, so RemoveHook can mark one that a running phase still holds in its copied
 * list. Application events go through the World first and then through their own hook lists, and
 * SendQuitSequence puts a pause before the quit.
 */
#include "engine/core/Loop.h"

#include "engine/core/Guard.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/MonotonicClock.h"
#include "engine/core/Time.h"
#include "engine/core/detail/RoutineScheduler.h"
#include "engine/core/detail/World.h"
#include "runtime/Errors.h"
#include "runtime/ScopeExit.h"

#include <algorithm>
#include <climits>

namespace Engine {
namespace {

Loop* current = nullptr;

// The size comes from the last enumerator: SettingsFlush is 11, which gives 12 lists. A phase
// added after it must take its place here, or ListFor throws from at().
constexpr std::size_t kPhaseCount = static_cast<std::size_t>(FramePhase::SettingsFlush) + 1;
constexpr std::size_t kApplicationEventCount = static_cast<std::size_t>(ApplicationEvent::Quit) + 1;

} // namespace

Loop::Loop(std::shared_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_shared<MonotonicClock>()), world_(std::make_unique<Detail::World>()),
      dispatcher_(std::make_unique<MainThreadDispatcher>()), phaseHooks_(kPhaseCount),
      applicationHooks_(kApplicationEventCount) {
    Time::Reset(clock_.get());
    current = this;
    // Before every other hook of its phase, whatever order key a room picks.
    AddHook(
        FramePhase::MainThreadDispatch, "MainThreadDispatcher",
        [this] { dispatcher_->Drain(Time::unscaledTimeAsDouble()); }, INT_MIN);
    routines_ = std::make_unique<Detail::RoutineScheduler>(*this);
}

Loop::~Loop() {
    // The objects' destruction stops their routines, so the scheduler goes after the world.
    world_.reset();
    routines_.reset();
    // Time was given a plain pointer to the clock, so it lets go here, before clock_ gives up its
    // share.
    Time::Reset(nullptr);
    // Cleared after the world is gone, so code run by the objects' destruction can still reach the
    // loop through Current().
    current = nullptr;
}

Loop* Loop::Current() noexcept {
    return current;
}

Loop::HookList& Loop::ListFor(FramePhase phase) {
    return phaseHooks_.at(static_cast<std::size_t>(phase));
}

Loop::HookList& Loop::ListFor(ApplicationEvent event) {
    return applicationHooks_.at(static_cast<std::size_t>(event));
}

void Loop::Insert(HookList& list, std::shared_ptr<Hook> hook) {
    // After every hook with an order key not above the new one's: equal keys keep registration order.
    const auto position = std::upper_bound(list.begin(), list.end(), hook->order,
                                           [](int order, const std::shared_ptr<Hook>& h) { return order < h->order; });
    // With keys 0, 0, 5 in the list, a new 0 goes in at index 2, before the 5.
    list.insert(position, std::move(hook));
}

HookId Loop::AddHook(FramePhase phase, std::string name, std::function<void()> hook, int order) {
    if (!hook) {
        throw Runtime::ArgumentNullError("hook");
    }
    auto entry = std::make_shared<Hook>(Hook{nextHookId_++, std::move(name), order, std::move(hook), {}});
    const HookId id = entry->id;
    Insert(ListFor(phase), std::move(entry));
    return id;
}

HookId Loop::AddApplicationHook(ApplicationEvent event, std::string name, std::function<void(bool)> hook, int order) {
    if (!hook) {
        throw Runtime::ArgumentNullError("hook");
    }
    auto entry = std::make_shared<Hook>(Hook{nextHookId_++, std::move(name), order, {}, std::move(hook)});
    const HookId id = entry->id;
    Insert(ListFor(event), std::move(entry));
    return id;
}

bool Loop::RemoveHook(HookId id) {
    for (std::vector<HookList>* lists : {&phaseHooks_, &applicationHooks_}) {
        for (HookList& list : *lists) {
            const auto found = std::find_if(list.begin(), list.end(), [id](const auto& h) { return h->id == id; });
            if (found != list.end()) {
                (*found)->removed = true;
                // Erasing affects later runs only; a run in progress walks its own copy and sees
                // the removal through the shared flag.
                list.erase(found);
                return true;
            }
        }
    }
    return false;
}

void Loop::RunPhase(FramePhase phase) {
    // The copy keeps the iteration valid when a hook adds or removes hooks, and its shared
    // pointers keep a hook alive while it removes itself.
    const HookList hooks = ListFor(phase);
    for (const auto& hook : hooks) {
        if (!hook->removed) {
            Guard::Call(std::string_view(hook->name), hook->frame);
        }
    }
}

void Loop::RunApplicationHooks(ApplicationEvent event, bool value) {
    const HookList hooks = ListFor(event);
    for (const auto& hook : hooks) {
        if (!hook->removed) {
            Guard::Call(std::string_view(hook->name), [&hook, value] { hook->application(value); });
        }
    }
}

void Loop::RunFrame() {
    if (inFrame_) {
        throw Runtime::InvalidOperationError("A frame cannot be run from inside a frame.");
    }
    inFrame_ = true;
    // Runs on an exception too, so an error let out in rethrow mode does not make the next
    // RunFrame fail as nested.
    const Runtime::ScopeExit frameOver([this] { inFrame_ = false; });
    Detail::World& world = *world_;
    const Detail::World::Pin pin(world);
    Time::BeginFrame();
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::MainThreadDispatch);
    while (Time::BeginFixedStep()) {
        // Pairs each begun step with its end, even when a hook or a FixedUpdate throws out of the
        // loop body.
        const Runtime::ScopeExit stepOver([] { Time::EndFixedStep(); });
        RunPhase(FramePhase::FixedPhysics);
        world.FixedUpdate();
        RunPhase(FramePhase::FixedContacts);
    }
    world.RunPendingStarts();
    world.Update();
    RunPhase(FramePhase::Routines);
    RunPhase(FramePhase::TweensNormal);
    RunPhase(FramePhase::Animators);
    world.LateUpdate();
    RunPhase(FramePhase::TweensLate);
    RunPhase(FramePhase::Gui);
    RunPhase(FramePhase::Render);
    RunPhase(FramePhase::EndOfFrame);
    world.ProcessDeferredDestroys();
    world.ApplyPendingSceneLoad();
    RunPhase(FramePhase::SettingsFlush);
}

void Loop::Run(const std::function<bool()>& keepRunning) {
    double next = clock_->Now();
    while (!quitRequested_ && keepRunning()) {
        RunFrame();
        if (quitRequested_) {
            break;
        }
        const int rate = Time::targetFrameRate();
        if (rate > 0) {
            // Advancing the deadline, not the current time, keeps the frame's own work out of the
            // interval. At rate 50, a deadline of 10.00 becomes 10.02; a frame done at 10.015
            // sleeps 0.005.
            next += 1.0 / rate;
            const double now = clock_->Now();
            if (next > now) {
                clock_->SleepFor(next - now);
            } else {
                next = now; // running late: start the next frame at once, without trying to catch up
            }
        } else {
            // Keeps the deadline current while no rate is set, so a rate set later counts from the
            // latest frame.
            next = clock_->Now();
        }
    }
    // Also reached without a single frame when the request came before Run. A run ended by
    // keepRunning alone sends no quit events.
    if (quitRequested_) {
        SendQuitSequence();
    }
}

void Loop::SendApplicationPause(bool paused) {
    // Stored before the callbacks, so a SendQuitSequence called from one of them does not send a
    // second pause.
    paused_ = paused;
    const Detail::World::Pin pin(*world_);
    world_->SendApplicationPause(paused);
    RunApplicationHooks(ApplicationEvent::Pause, paused);
}

void Loop::SendApplicationFocus(bool focused) {
    focused_ = focused;
    const Detail::World::Pin pin(*world_);
    world_->SendApplicationFocus(focused);
    RunApplicationHooks(ApplicationEvent::Focus, focused);
}

void Loop::SendApplicationQuit() {
    if (quitSent_) {
        return;
    }
    // Set before the callbacks, so a quit handler that asks for the quit again returns at once.
    quitSent_ = true;
    const Detail::World::Pin pin(*world_);
    world_->SendApplicationQuit();
    RunApplicationHooks(ApplicationEvent::Quit, true);
}

void Loop::SendQuitSequence() {
    // Checked here as well as in SendApplicationQuit, since otherwise a late call could send a
    // pause after the quit.
    if (quitSent_) {
        return;
    }
    if (!paused_) {
        SendApplicationPause(true);
    }
    SendApplicationQuit();
}

} // namespace Engine
