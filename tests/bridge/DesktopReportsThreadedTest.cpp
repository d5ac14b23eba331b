// The desktop run's platform reports as the game hears them: the window's focus and minimise events (pushed
// through SDL's queue as the window system sends them, and the loop's own application events of a headless run)
// give the activity's visibility reports and the application background event; the network status, read again
// once a second while frames run, reaches the reachability handler as a change.

#include "BridgeFixture.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "platform/java/DesktopReports.h"
#include "platform/java/tarnkit/QxActivityPlugin.h"
#include "platform/java/tarnkit/QxNetworkReachabilityPlugin.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Bridge::Testing::BridgeTest;
using Modules::General::QxApplicationStateRegister;
using Modules::Networking::NetworkStatus;
using Modules::Networking::ReachabilityHandler;
using Platform::Java::DesktopReports;
using Platform::Java::Tarnkit::QxActivityPlugin;
using Platform::Java::Tarnkit::QxNetworkReachabilityPlugin;

class DesktopReportsThreadedTest : public BridgeTest {
protected:
    void TearDown() override {
        Engine::Input::Reset();
        BridgeTest::TearDown();
    }

    // The background events so far ("background" / "foreground"): a frame makes the report, the plug-in delivers
    // it, and the next frame runs the handlers of a visible report on the main thread.
    std::vector<std::string> TakeBackgroundEvents() {
        Frame();
        EXPECT_TRUE(Plugin<QxActivityPlugin>()->WaitIdle());
        Frame();
        const std::lock_guard lock(mutex);
        return std::exchange(background, {});
    }

    std::mutex mutex;
    std::vector<std::string> background;
};

void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    SDL_PushEvent(&event);
}

// The window's events and a headless run's loop events give the same reports: one per change of visibility,
// none while it stays the same, and none for a pause after which no frame runs (the quit sequence's).
TEST_F(DesktopReportsThreadedTest, FocusAndMinimiseGiveTheVisibilityReportsAndTheBackgroundEvent) {
    struct Source {
        const char* name;
        std::function<void(bool focused)> focus;
        std::function<void(bool paused)> pause;
    };
    const Source sources[] = {
        {"SDL window events",
         [](bool focused) { PushWindowEvent(focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST); },
         [](bool paused) { PushWindowEvent(paused ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED); }},
        {"headless loop events", [this](bool focused) { loop->SendApplicationFocus(focused); },
         [this](bool paused) { loop->SendApplicationPause(paused); }},
    };
    auto sdl = std::make_shared<Engine::SdlInputSource>();
    Engine::Input::RegisterHooks(*loop);
    Engine::Input::SetSource(sdl);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    DesktopReports::RegisterHooks(*loop, [] { return 2; });
    QxApplicationStateRegister::AddOnApplicationEnteredBackground(QxApplicationStateRegister::Handler([this](bool in) {
        const std::lock_guard lock(mutex);
        background.emplace_back(in ? "background" : "foreground");
    }));
    using Events = std::vector<std::string>;
    for (const Source& source : sources) {
        SCOPED_TRACE(source.name);
        source.focus(false);
        EXPECT_EQ(TakeBackgroundEvents(), Events{"background"});
        source.pause(true);
        EXPECT_EQ(TakeBackgroundEvents(), Events{}) << "still hidden";
        source.pause(false);
        EXPECT_EQ(TakeBackgroundEvents(), Events{}) << "restored but not focused";
        source.focus(true);
        EXPECT_EQ(TakeBackgroundEvents(), Events{"foreground"});
        source.pause(true);
        source.pause(false);
        EXPECT_EQ(TakeBackgroundEvents(), Events{}) << "minimised and restored within one frame";
        source.pause(true);
        EXPECT_EQ(TakeBackgroundEvents(), Events{"background"});
        source.pause(false);
        EXPECT_EQ(TakeBackgroundEvents(), Events{"foreground"});
    }
    EXPECT_EQ(Plugin<QxActivityPlugin>()->VisibilityRegistrations(), 1);

    loop->SendApplicationPause(true);
    EXPECT_TRUE(Plugin<QxActivityPlugin>()->WaitIdle());
    const std::lock_guard lock(mutex);
    EXPECT_TRUE(background.empty()) << "no frame ran after the pause";
}

// The status is read once a second of real time while frames run; a change reaches the handler's event, an
// unchanged reading does not.
TEST_F(DesktopReportsThreadedTest, TheNetworkStatusIsReadAgainOnceASecondAndAChangeIsReported) {
    std::atomic<std::int32_t> status{2};
    std::atomic<int> reads{0};
    Plugin<QxNetworkReachabilityPlugin>()->SetNetworkStatus(2);
    DesktopReports::RegisterHooks(*loop, [&] {
        ++reads;
        return status.load();
    });
    ReachabilityHandler& handler = ReachabilityHandler::Instance();
    std::vector<NetworkStatus> events;
    handler.AddNetworkReachabilityStatusChanged(
        ReachabilityHandler::StatusChangedHandler([&events](NetworkStatus changed) { events.push_back(changed); }));
    const auto second = [this] {
        for (int frame = 0; frame < 10; ++frame) {
            Frame(0.11);
            ASSERT_TRUE(Plugin<QxNetworkReachabilityPlugin>()->WaitIdle());
        }
        Frame();
    };

    second();
    EXPECT_EQ(reads.load(), 1);
    EXPECT_TRUE(events.empty()) << "the same status";
    status = 0;
    second();
    EXPECT_EQ(events, std::vector<NetworkStatus>{NetworkStatus::NotReachable});
    EXPECT_EQ(handler.NetworkStatus(), NetworkStatus::NotReachable);
    status = 1;
    second();
    second();
    EXPECT_EQ(events, (std::vector<NetworkStatus>{NetworkStatus::NotReachable, NetworkStatus::ReachableViaWwan}));
    EXPECT_EQ(reads.load(), 4);
}

} // namespace
