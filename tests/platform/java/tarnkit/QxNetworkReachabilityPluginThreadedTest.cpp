#include "platform/java/tarnkit/QxNetworkReachabilityPlugin.h"

#include "engine/files/File.h"
#include "platform/java/JavaVm.h"
#include "tests/platform/java/RecordingProxy.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Platform::Java::JavaProxyRef;
using Platform::Java::JavaVm;
using Platform::Java::Tarnkit::QxNetworkReachabilityPlugin;
using PlatformTests::RecordingProxy;
using Lines = std::vector<std::string>;

// The machine's status is read from a folder of interfaces laid out as /sys/class/net: reachable through the local
// network when an interface other than the loopback one is up, not reachable when none is, and reachable when
// the system tells nothing.
TEST(QxNetworkReachabilityPluginTest, TheSystemStatusIsReadFromTheInterfaces) {
    struct Case {
        const char* what;
        // Interface name to its operstate text (none: the interface has no operstate file).
        std::map<std::string, std::optional<std::string>> interfaces;
        std::int32_t status;
    };
    const std::vector<Case> cases = {
        {"only the loopback, up", {{"lo", "up\n"}}, 0},
        {"an interface down", {{"lo", "up\n"}, {"eth0", "down\n"}}, 0},
        {"one of two up", {{"eth0", "down\n"}, {"wlan0", "up\n"}}, 2},
        {"a state it does not know", {{"eth0", "unknown\n"}}, 0},
        {"an interface without a state", {{"eth0", std::nullopt}}, 0},
        {"no interfaces", {}, 0},
    };
    for (const Case& c : cases) {
        const TestSupport::TempDirectory folder;
        for (const auto& [name, state] : c.interfaces) {
            std::filesystem::create_directories(folder / name);
            if (state.has_value()) {
                Engine::File::WriteAllText(folder / name + "/operstate", *state);
            }
        }
        EXPECT_EQ(QxNetworkReachabilityPlugin::SystemStatus(folder.Path()), c.status) << c.what;
    }
    EXPECT_EQ(QxNetworkReachabilityPlugin::SystemStatus("/nonexistent/brindle/net"), 2) << "the system tells nothing";
}

// A change of the status is reported to the registered proxy on the class's thread, the same status again is not;
// a forced report goes out whatever the value; the native method answers the current status.
TEST(QxNetworkReachabilityPluginThreadedTest, ChangesAreReportedToTheRegisteredProxy) {
    JavaVm& vm = JavaVm::Current();
    vm.ResetForTests();
    const auto reachability = vm.ClassOf<QxNetworkReachabilityPlugin>();
    const auto handle = vm.FindClass(QxNetworkReachabilityPlugin::JavaName);
    reachability->SetNetworkStatus(1); // no proxy yet: kept, not reported
    auto proxy = std::make_shared<RecordingProxy>();
    vm.CallStaticVoid(handle, "QxNetworkReachabilityInit", {JavaProxyRef(proxy)});
    reachability->SetNetworkStatus(1);
    reachability->SetNetworkStatus(0);
    reachability->SetNetworkStatus(0);
    reachability->SetNetworkStatus(2);
    reachability->ReportNetworkStatus(2);
    reachability->ReportNetworkStatus(7);
    ASSERT_TRUE(reachability->WaitIdle());
    EXPECT_EQ(proxy->Calls(), (Lines{"OnCallback 0", "OnCallback 2", "OnCallback 2", "OnCallback 7"}));
    EXPECT_EQ(vm.CallStaticInt(handle, "QxNetworkReachabilityNetworkStatus", {}), 7);
    EXPECT_EQ(reachability->Inits(), 1);

    vm.ResetForTests();
    EXPECT_EQ(reachability->Inits(), 0);
    EXPECT_EQ(vm.CallStaticInt(handle, "QxNetworkReachabilityNetworkStatus", {}),
              QxNetworkReachabilityPlugin::SystemStatus());
}

} // namespace
