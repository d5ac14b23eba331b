/*
 * Follows a network status from its source to the subscribers of the ReachabilityHandler
 * singleton. The first Instance() registers a proxy with the Java plug-in and takes a first
 * reading; later reports arrive on the plug-in's thread, wait for the next main-thread frame and
 * raise an event only when they differ from the stored status. Tests therefore prepare the plug-in
 * before the first Instance() call and then report, wait for idle and run a frame, in that order.
 * The last two tests cover the desktop sources: the network interface folders and the editor's
 * polling.
 */
#include "bridge/ReachabilityHandler.h"

#include "BridgeFixture.h"
#include "bridge/ReachabilityAndroid.h"
#include "bridge/ReachabilityEditor.h"
#include "bridge/ReachabilityEditorHandler.h"
#include "engine/core/Application.h"
#include "platform/java/JavaException.h"
#include "platform/java/tarnkit/QxNetworkReachabilityPlugin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using Bridge::Testing::BridgeTest;
using Modules::Networking::NetworkStatus;
using Modules::Networking::ReachabilityHandler;
using Platform::Java::Tarnkit::QxNetworkReachabilityPlugin;

class ReachabilityHandlerTest : public BridgeTest {
protected:
    // The engine's reachability value is global and the editor test changes it, so it is put back
    // before the base fixture is torn down.
    void TearDown() override {
        Engine::Application::Reset();
        BridgeTest::TearDown();
    }

    // The delegate captures the fixture, so the handler must not raise it once the test object is
    // gone.
    void Subscribe(ReachabilityHandler& handler) {
        handler.AddNetworkReachabilityStatusChanged(
            ReachabilityHandler::StatusChangedHandler([this](NetworkStatus status) { events.push_back(status); }));
    }
    // The plug-in reports `status`; the report reaches the main thread at the next frame.
    void Report(std::int32_t status) {
        // WaitIdle has to come before Frame: a frame run while the plug-in is still busy could
        // miss the report. A failed ASSERT leaves only this helper, not the calling test.
        plugin->ReportNetworkStatus(status);
        ASSERT_TRUE(plugin->WaitIdle());
        Frame();
    }

    std::shared_ptr<QxNetworkReachabilityPlugin> plugin = Plugin<QxNetworkReachabilityPlugin>();
    std::vector<NetworkStatus> events;
};

TEST_F(ReachabilityHandlerTest, TheFirstReadingIsSilentAndOnlyChangesRaise) {
    // Set before the handler exists, because making the handler takes the first reading.
    plugin->SetNetworkStatus(1);
    ReachabilityHandler& handler = ReachabilityHandler::Instance();
    EXPECT_EQ(&ReachabilityHandler::Instance(), &handler);
    Subscribe(handler);
    EXPECT_EQ(handler.NetworkStatus(), NetworkStatus::ReachableViaWwan);
    EXPECT_EQ(plugin->Inits(), 1);
    EXPECT_EQ(Modules::Networking::ReachabilityAndroid::ClassName, std::string("QxNetworkReachability"));

    // The report equals the stored 1, so nothing is raised.
    Report(1);
    EXPECT_TRUE(events.empty());
    // Both reports wait for the same frame. The first changes 1 to 2 and raises; the second then
    // compares 2 with 2 and is dropped, which leaves one event.
    plugin->ReportNetworkStatus(2);
    plugin->ReportNetworkStatus(2);
    ASSERT_TRUE(plugin->WaitIdle());
    // Nothing before the main thread's next frame.
    EXPECT_TRUE(events.empty());
    Frame();
    EXPECT_EQ(events, std::vector<NetworkStatus>{NetworkStatus::ReachableViaWiFi});
    Report(0);
    EXPECT_EQ(events, (std::vector<NetworkStatus>{NetworkStatus::ReachableViaWiFi, NetworkStatus::NotReachable}));
    EXPECT_EQ(handler.NetworkStatus(), NetworkStatus::NotReachable);
}

TEST_F(ReachabilityHandlerTest, AReportDuringTheMakingIsComparedWithTheFirstReading) {
    plugin->SetNetworkStatus(2);
    // The hook runs inside the registration call, so both reports are made before Instance()
    // returns. They end on 2, the value the first reading is expected to give.
    plugin->OnCall(Modules::Networking::ReachabilityAndroid::MethodInit, [this](const auto& /*arguments*/) {
        plugin->ReportNetworkStatus(0);
        ASSERT_TRUE(plugin->WaitIdle());
        plugin->ReportNetworkStatus(2);
    });
    ReachabilityHandler& handler = ReachabilityHandler::Instance();
    // Subscribing after the making is still early enough, since the two reports are held until the
    // frame below.
    Subscribe(handler);
    ASSERT_TRUE(plugin->WaitIdle());
    EXPECT_EQ(handler.NetworkStatus(), NetworkStatus::ReachableViaWiFi);
    Frame();
    // 0 differs from the first reading, 2 then differs from 0.
    EXPECT_EQ(events, (std::vector<NetworkStatus>{NetworkStatus::NotReachable, NetworkStatus::ReachableViaWiFi}));
}

// A first reading that fails after the proxy was registered keeps that proxy: the next use only reads again.
TEST_F(ReachabilityHandlerTest, AFailedFirstReadingKeepsTheOneProxy) {
    // Registration succeeds and only the reading fails. Two failed uses still leave one init, so a
    // retry must not register a second proxy.
    plugin->Fail(Modules::Networking::ReachabilityAndroid::MethodGetNetworkStatus, "not ready");
    EXPECT_THROW(ReachabilityHandler::Instance(), Platform::Java::JavaException);
    EXPECT_THROW(ReachabilityHandler::Instance(), Platform::Java::JavaException);
    EXPECT_EQ(plugin->Inits(), 1);

    plugin->StopFailing(Modules::Networking::ReachabilityAndroid::MethodGetNetworkStatus);
    plugin->SetNetworkStatus(1);
    ReachabilityHandler& handler = ReachabilityHandler::Instance();
    EXPECT_EQ(plugin->Inits(), 1);
    EXPECT_EQ(handler.NetworkStatus(), NetworkStatus::ReachableViaWwan);
    Subscribe(handler);
    // The proxy registered during the first failed attempt is the one that delivers this report.
    Report(2);
    EXPECT_EQ(events, std::vector<NetworkStatus>{NetworkStatus::ReachableViaWiFi});
}

TEST_F(ReachabilityHandlerTest, AFailedRegistrationIsTriedAgain) {
    plugin->Fail(Modules::Networking::ReachabilityAndroid::MethodInit, "no service");
    EXPECT_THROW(ReachabilityHandler::Instance(), Platform::Java::JavaException);
    plugin->StopFailing(Modules::Networking::ReachabilityAndroid::MethodInit);
    ReachabilityHandler::Instance();
    // CallsOf also counts the attempt that failed, while Inits counts only the registration that
    // succeeded: 2 against 1.
    EXPECT_EQ(plugin->CallsOf(Modules::Networking::ReachabilityAndroid::MethodInit).size(), 2U);
    EXPECT_EQ(plugin->Inits(), 1);
}

TEST_F(ReachabilityHandlerTest, AStatusOutsideTheThreeIsStoredAndRaisedUnchanged) {
    // Neither the first reading nor a report maps an unknown number to NotReachable, which would turn every
    // ad request into NoInternet.
    plugin->ReportNetworkStatus(7);
    ASSERT_TRUE(plugin->WaitIdle());
    ReachabilityHandler& handler = ReachabilityHandler::Instance();
    // The 7 was reported before the handler was made, so it arrives as the first reading and not
    // as a change.
    EXPECT_EQ(static_cast<int>(handler.NetworkStatus()), 7);

    Subscribe(handler);
    // Each number differs from the one before it (7, 2, -1, 0), so all three reports raise, in
    // order.
    Report(2);
    Report(-1);
    Report(0);
    EXPECT_EQ(events, (std::vector<NetworkStatus>{NetworkStatus::ReachableViaWiFi, static_cast<NetworkStatus>(-1),
                                                  NetworkStatus::NotReachable}));
}

TEST_F(ReachabilityHandlerTest, WithoutSubscribersAChangeIsStored) {
    ReachabilityHandler& handler = ReachabilityHandler::Instance();
    Report(1);
    EXPECT_EQ(handler.NetworkStatus(), NetworkStatus::ReachableViaWwan);
    // A subscriber that comes later sees only later changes.
    Subscribe(handler);
    // The stored status is already 1 from the report made without subscribers, so the repeated 1
    // is no change.
    Report(1);
    EXPECT_TRUE(events.empty());
}

TEST_F(ReachabilityHandlerTest, TheDesktopStatusComesFromTheNetworkInterfaces) {
    // The folder imitates Linux's /sys/class/net: one directory for each interface, with its state
    // in a file named operstate.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "brindle-reachability-test";
    // Clears what an interrupted run may have left; an old "wlan0" marked "up" would spoil the
    // first expectation of 0.
    std::filesystem::remove_all(root);
    const auto interface = [&root](const std::string& name, const std::string& state) {
        std::filesystem::create_directories(root / name);
        std::ofstream(root / name / "operstate") << state << "\n";
    };
    // A loopback interface alone does not count as a connection.
    interface("lo", "unknown");
    EXPECT_EQ(QxNetworkReachabilityPlugin::SystemStatus(root.string()), 0);
    interface("eth0", "down");
    EXPECT_EQ(QxNetworkReachabilityPlugin::SystemStatus(root.string()), 0);
    // One interface that is up is enough, although eth0 is still down.
    interface("wlan0", "up");
    EXPECT_EQ(QxNetworkReachabilityPlugin::SystemStatus(root.string()), 2);
    std::filesystem::remove_all(root);
    // A system that does not tell counts as reachable.
    EXPECT_EQ(QxNetworkReachabilityPlugin::SystemStatus(root.string()), 2);
}

TEST_F(ReachabilityHandlerTest, TheEditorSourcePollsTheEnginesValueOnceASecond) {
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    std::vector<NetworkStatus> reported;
    Modules::Networking::ReachabilityEditor editor(
        Modules::Networking::Reachability::Setter([&reported](NetworkStatus status) { reported.push_back(status); }));
    EXPECT_EQ(editor.GetNetworkStatus(), NetworkStatus::ReachableViaWiFi);
    EXPECT_TRUE(editor.Handler().IsChecking());

    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    // Half a second is too short for a poll. The four frames of 0.3 s bring the total to 1.7 s,
    // past one poll but short of a second one.
    Frame(0.5);
    EXPECT_TRUE(reported.empty());
    for (int i = 0; i < 4; ++i) {
        Frame(0.3);
    }
    EXPECT_EQ(reported, std::vector<NetworkStatus>{NetworkStatus::ReachableViaWwan});

    editor.Handler().StopChecking();
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    // Ten frames of 0.3 s make 3 s, time for several polls, yet the changed value is not reported
    // after StopChecking.
    for (int i = 0; i < 10; ++i) {
        Frame(0.3);
    }
    EXPECT_EQ(reported.size(), 1U);
    EXPECT_FALSE(editor.Handler().IsChecking());
}

} // namespace
