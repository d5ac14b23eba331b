/*
 * Checks how the gateway treats the thread it is called from. A plain worker has to be attached to
 * the VM around its call and detached after it, while a plug-in thread that is already attached
 * must be left as it is. Another test lets two threads make the first call together and expects a
 * single handle. The VM's counts of attaches, detaches, handles and misuses give the evidence,
 * read after the threads are joined or the plug-in is idle.
 */
#include "bridge/QxAndroidJavaCallback.h"
#include "bridge/QxAndroidJavaSingletone.h"

#include "BridgeFixture.h"
#include "ProbeClass.h"
#include "runtime/TypeInfo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace GatewayThreadedTest {
// One type per test, because the handle is kept for the type and these tests look at the first
// call, which makes it.
struct QxWorkerProbe {};
BRINDLE_TYPE(QxWorkerProbe, "GatewayThreadedTest", "QxWorkerProbe");
struct QxRaceProbe {};
BRINDLE_TYPE(QxRaceProbe, "GatewayThreadedTest", "QxRaceProbe");
struct QxCallbackProbe {};
BRINDLE_TYPE(QxCallbackProbe, "GatewayThreadedTest", "QxCallbackProbe");
} // namespace GatewayThreadedTest

namespace {

using Bridge::Testing::BridgeTest;
using Bridge::Testing::ProbeClass;

class QxAndroidJavaSingletoneThreadedTest : public BridgeTest {};

// The first call from a worker attaches it once, makes the handle and calls inside that one section, and
// detaches it once at the end.
TEST_F(QxAndroidJavaSingletoneThreadedTest, AWorkersFirstCallAttachesOnceAroundHandleAndCall) {
    using Gateway = QxAndroidJavaSingletone<GatewayThreadedTest::QxWorkerProbe>;
    ProbeClass::Registered("QxWorkerProbe");
    bool attachedDuringCall = false;
    // Both flags start opposite to the expected result, so a worker that never reached its calls
    // would fail the test.
    bool attachedAfter = true;
    std::thread::id worker;
    std::thread thread([&] {
        worker = std::this_thread::get_id();
        attachedDuringCall = Gateway::CallStatic<bool>("Attached", {});
        // Asked on the worker itself, since attachment belongs to the calling thread.
        attachedAfter = vm().IsCurrentThreadAttached();
    });
    // The flags and the id are plain variables; joining makes the worker's writes visible here.
    thread.join();
    EXPECT_TRUE(attachedDuringCall);
    EXPECT_FALSE(attachedAfter);
    const auto counts = vm().CountsOf(worker);
    EXPECT_EQ(counts.attaches, 1);
    EXPECT_EQ(counts.detaches, 1);
    EXPECT_EQ(vm().HandlesMade("com.tarnkit.QxWorkerProbe.QxWorkerProbe"), 1);
    EXPECT_TRUE(vm().Misuses().empty());
}

TEST_F(QxAndroidJavaSingletoneThreadedTest, TwoRacingFirstCallsMakeOneHandle) {
    using Gateway = QxAndroidJavaSingletone<GatewayThreadedTest::QxRaceProbe>;
    ProbeClass::Registered("QxRaceProbe");
    std::atomic<int> ready{0};
    std::atomic<int> answers{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 2; ++i) {
        threads.emplace_back([&] {
            ++ready;
            // Holds the first thread until the second has started, so that their first calls are
            // likely to overlap. Without this one could finish before the other begins.
            while (ready.load() < 2) {
                std::this_thread::yield();
            }
            answers += Gateway::CallStatic<std::int32_t>("Int", {});
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Both calls must succeed: the probe answers 7 to each, and 7 + 7 = 14.
    EXPECT_EQ(answers.load(), 14);
    EXPECT_EQ(vm().HandlesMade("com.tarnkit.QxRaceProbe.QxRaceProbe"), 1);
    EXPECT_TRUE(vm().Misuses().empty());
}

// A call made inside a plug-in's callback runs on the plug-in's thread, which the VM owns: it is neither attached
// nor detached, and stays attached for the plug-in.
TEST_F(QxAndroidJavaSingletoneThreadedTest, ACallInsideAPluginCallbackLeavesThePluginThreadAttached) {
    using Gateway = QxAndroidJavaSingletone<GatewayThreadedTest::QxCallbackProbe>;
    const auto probe = ProbeClass::Registered("QxCallbackProbe");
    std::atomic<bool> attachedInside{false};
    std::atomic<bool> attachedAfter{false};
    std::thread::id pluginThreadId;
    // The time of -1 runs this delegate directly on the plug-in's thread. With zero or more it
    // would run on the main thread, and the test would look at the wrong one.
    auto proxy = QxAndroidJavaCallback::ProxyCallback(Runtime::Delegate<void()>([&] {
                                                          pluginThreadId = std::this_thread::get_id();
                                                          attachedInside = Gateway::CallStatic<bool>("Attached", {});
                                                          attachedAfter = vm().IsCurrentThreadAttached();
                                                      }),
                                                      -1.0F);
    Gateway::CallStatic("Later", {Platform::Java::JavaProxyRef(proxy)});
    // The call above returns before the callback has to run. Waiting here protects the reads below
    // and also the locals that the delegate refers to.
    ASSERT_TRUE(probe->WaitIdle());

    EXPECT_TRUE(attachedInside.load());
    EXPECT_TRUE(attachedAfter.load());
    EXPECT_EQ(pluginThreadId, probe->Thread().Id());
    const auto counts = vm().CountsOf(pluginThreadId);
    EXPECT_EQ(counts.attaches, 0);
    EXPECT_EQ(counts.detaches, 0);
    // The main thread made the "Later" call, so its counts are checked as well: neither side of
    // the round trip may attach or detach.
    const auto main = vm().CountsOf(std::this_thread::get_id());
    EXPECT_EQ(main.attaches + main.detaches, 0);
    EXPECT_TRUE(vm().Misuses().empty());
}

} // namespace
