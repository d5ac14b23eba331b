/*
 * Stresses the list of background handlers while it changes and is read at the same time. Four
 * threads add and remove their own handlers as the main thread sends hidden reports, which run the
 * list on the plug-in's thread. One handler stays subscribed throughout and must see all the
 * reports.
 */
#include "bridge/QxApplicationStateRegister.h"

#include "BridgeFixture.h"
#include "platform/java/tarnkit/QxActivityPlugin.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using Bridge::Testing::BridgeTest;
using Modules::General::QxApplicationStateRegister;

class QxApplicationStateRegisterThreadedTest : public BridgeTest {};

// Handlers subscribe and unsubscribe on several threads while the plug-in reports: every report reaches the
// handlers that were held throughout, and the proxy is registered once.
TEST_F(QxApplicationStateRegisterThreadedTest, SubscriptionsOnManyThreadsWhileReportsArrive) {
    const auto activity = Plugin<Platform::Java::Tarnkit::QxActivityPlugin>();
    std::atomic<int> steady{0};
    std::atomic<int> churn{0};
    // Subscribed before the threads and reports start, so no report can miss it. It counts just
    // the hidden ones, which arrive as true.
    QxApplicationStateRegister::AddOnApplicationEnteredBackground(
        QxApplicationStateRegister::Handler([&steady](bool entered) { steady += entered ? 1 : 0; }));

    constexpr int kReports = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&churn] {
            // Each thread has its own handler, so a removal takes back that thread's own
            // subscription.
            const QxApplicationStateRegister::Handler handler([&churn](bool) { ++churn; });
            for (int i = 0; i < 100; ++i) {
                QxApplicationStateRegister::AddOnApplicationEnteredBackground(handler);
                QxApplicationStateRegister::RemoveOnApplicationEnteredBackground(handler);
            }
        });
    }
    for (int i = 0; i < kReports; ++i) {
        // Hidden reports need no frame, so the test can count them without running one.
        activity->ReportVisibility(false);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // The threads are done, but reports may still be queued. The counter is final once the plug-in
    // is idle. The churn count depends on timing and is not checked.
    ASSERT_TRUE(activity->WaitIdle());
    EXPECT_EQ(steady.load(), kReports);
    EXPECT_EQ(activity->VisibilityRegistrations(), 1);
    EXPECT_TRUE(vm().Misuses().empty());
}

} // namespace
