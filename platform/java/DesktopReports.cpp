/*
 * Turns the loop's focus and pause events and a timed network reading into calls on the plug-in's
 * classes. The event hooks merely store flags; the frame hook compares them with the last report
 * and starts a reading when one is due. The three hooks share one State through a shared_ptr,
 * which lives as long as a hook holds it. The reading itself is posted to the plug-in's thread,
 * with its own copy of the reader, so that thread never touches State.
 */
#include "platform/java/DesktopReports.h"

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "platform/java/JavaThread.h"
#include "platform/java/JavaVm.h"
#include "platform/java/tarnkit/QxActivityPlugin.h"
#include "platform/java/tarnkit/QxNetworkReachabilityPlugin.h"

#include <memory>
#include <utility>

namespace Platform::Java {

namespace {

using Tarnkit::QxActivityPlugin;
using Tarnkit::QxNetworkReachabilityPlugin;

// What the hooks share: the last focus and pause the loop sent, the visibility last reported and when the
// reachability is read next.
struct State {
    bool focused = true;
    bool paused = false;
    bool reportedVisible = true;
    double nextReading = 0.0;
    DesktopReports::StatusReader readStatus;
};

// Compares with the last report, not the last event: focus lost and regained between two frames
// reports nothing.
void ReportVisibility(State& state) {
    const bool visible = state.focused && !state.paused;
    if (visible == state.reportedVisible) {
        return;
    }
    // Stored before the class is looked up, so a change counts as reported even when no activity
    // class is found.
    state.reportedVisible = visible;
    if (const std::shared_ptr<QxActivityPlugin> activity = JavaVm::Current().ClassOf<QxActivityPlugin>()) {
        activity->ReportVisibility(visible);
    }
}

void ReadReachability(State& state) {
    const double now = Engine::Time::realtimeSinceStartupAsDouble();
    if (now < state.nextReading) {
        return;
    }
    // Counted from now, not from the missed due time: after a stall from 5.0 to 9.0 seconds one
    // reading is posted and the next is due at 10.0, without a burst to catch up.
    state.nextReading = now + DesktopReports::kReachabilityIntervalSeconds;
    const std::shared_ptr<QxNetworkReachabilityPlugin> reachability =
        JavaVm::Current().ClassOf<QxNetworkReachabilityPlugin>();
    if (reachability == nullptr) {
        return;
    }
    // The weak pointer keeps a queued job from holding the plug-in alive; once locked, it stays
    // alive until the status is set.
    reachability->Thread().Post(
        [weak = std::weak_ptr<QxNetworkReachabilityPlugin>(reachability), read = state.readStatus] {
            if (const std::shared_ptr<QxNetworkReachabilityPlugin> plugin = weak.lock()) {
                // An empty std::function would throw when called, so it selects the system's
                // reading.
                plugin->SetNetworkStatus(read ? read() : QxNetworkReachabilityPlugin::SystemStatus());
            }
        });
}

} // namespace

void DesktopReports::RegisterHooks(Engine::Loop& loop, StatusReader readStatus) {
    auto state = std::make_shared<State>();
    state->focused = loop.focused();
    // Starts equal to the current focus, so the first frame does not report a state that has not
    // changed.
    state->reportedVisible = state->focused;
    state->nextReading = Engine::Time::realtimeSinceStartupAsDouble() + kReachabilityIntervalSeconds;
    state->readStatus = std::move(readStatus);
    loop.AddApplicationHook(Engine::ApplicationEvent::Focus, "DesktopReports.Focus",
                            [state](bool focused) { state->focused = focused; });
    loop.AddApplicationHook(Engine::ApplicationEvent::Pause, "DesktopReports.Pause",
                            [state](bool paused) { state->paused = paused; });
    // Runs each frame after registration; both functions return early when there is nothing to do.
    loop.AddHook(Engine::FramePhase::MainThreadDispatch, "DesktopReports", [state] {
        ReportVisibility(*state);
        ReadReachability(*state);
    });
}

} // namespace Platform::Java
