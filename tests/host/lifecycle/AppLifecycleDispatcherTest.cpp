// The lifecycle dispatcher on its own: handlers in order of layer and order number, walked forward and backward,
// a second registration of a handler ignored, and the changes made during a walk applied when it ends. The order
// seen through a running host is in tests/host/apphost/AppHostTest.cpp.

#include "host/lifecycle/AppLifecycleDispatcher.h"
#include "host/lifecycle/AppLifecycleDispatcherExtensions.h"
#include "tests/host/lifecycle/RecordingHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace HostTests {
namespace {

using namespace Modules::Zellum;

TEST(AppLifecycleDispatcherTest, ChangesDuringAWalkWaitForItsEnd) {
    Lines lines;
    const auto Handler = [&lines](const std::string& name) { return std::make_shared<RecordingHandler>(name, lines); };
    AppLifecycleDispatcher dispatcher;
    const auto a = Handler("A");
    const auto b = Handler("B");
    const auto added = Handler("Added");
    a->actions["Pause"] = [&] { dispatcher.Remove(std::static_pointer_cast<IAppLifecycleHandler>(a)); };
    b->actions["Launch"] = [&] {
        AppLifecycleDispatcherExtensions::Add(dispatcher, added);
        // Not registered yet, so there is nothing to remove: it is registered once the walk ends.
        dispatcher.Remove(std::static_pointer_cast<IAppLifecycleHandler>(added));
    };
    AppLifecycleDispatcherExtensions::Add(dispatcher, a);
    AppLifecycleDispatcherExtensions::Add(dispatcher, b, 1);
    const auto duplicate = AppLifecycleDispatcherExtensions::Add(dispatcher, a, AppHostLayer::Internal);
    EXPECT_NE(duplicate, nullptr) << "the ignored descriptor is still given back";
    EXPECT_EQ(dispatcher.Count(), 2);

    const auto call = [](const std::string& which) {
        return [which](IAppLifecycleHandler& handler) {
            if (which == "Launch") {
                handler.OnAppLaunch();
            } else if (which == "Resume") {
                handler.OnAppResume();
            } else {
                handler.OnAppPause();
            }
        };
    };
    dispatcher.EnumerateForward(call("Launch"));
    dispatcher.EnumerateForward(call("Resume"));
    dispatcher.EnumerateBackward(call("Pause"));
    dispatcher.EnumerateBackward(call("Pause"));
    // Added (layer 0, order 0) sorts after A (the same place, added earlier) and before B (order 1).
    EXPECT_EQ(lines, (Lines{"A.Launch", "B.Launch", "A.Resume", "Added.Resume", "B.Resume", "B.Pause", "Added.Pause",
                            "A.Pause", "B.Pause", "Added.Pause"}));
}

} // namespace
} // namespace HostTests
