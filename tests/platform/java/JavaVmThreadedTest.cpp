/*
 * Checks the threading rules of JavaVm and JavaThread: which threads may call the VM, how a thread
 * runs its queued jobs, and that nothing runs once the VM's threads are stopped. Misuse is
 * observed in the VM's list of misuses and in the captured log, job order through variables the
 * jobs write to. Those variables are read only after a join, a WaitIdle or a stop, which is what
 * lets many of them be plain, unlocked values.
 */
#include "platform/java/JavaVm.h"

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "platform/java/JavaProxy.h"
#include "platform/java/JavaThread.h"
#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ThreadFakes {

// One method with a fixed answer is enough here: the tests ask whether a call gets through from a
// given thread, not what it returns.
class Sample final : public Platform::Java::JavaClass {
public:
    explicit Sample(Platform::Java::JavaVm& vm) : JavaClass(vm, "org.example.Threads") {
        DefineMethod("ping",
                     [](const std::vector<Platform::Java::JavaValue>&) { return Platform::Java::JavaValue(true); });
    }
};

// Each "chat" call starts a chain of callbacks on the class's thread, every one handing the next to the other
// Chatty class of the VM, as SDK callbacks that call into another plug-in do.
class Chatty final : public Platform::Java::JavaClass {
public:
    // The other class is kept by name and looked up at each callback, so two classes can name each
    // other whichever is registered first. The counter is held by reference and must outlive the
    // VM that owns this class.
    Chatty(Platform::Java::JavaVm& vm, std::string name, std::string other, std::atomic<int>& ran)
        : JavaClass(vm, std::move(name)), other_(std::move(other)), ran_(ran) {
        DefineMethod("chat", [this](const std::vector<Platform::Java::JavaValue>&) {
            Chat();
            return Platform::Java::JavaValue();
        });
    }
    void Chat() {
        // The callback counts itself first, then looks for the next class. With A and B naming
        // each other, a call on A runs A, B, A and so on without end; a name that finds no Chatty
        // gives a null pointer and ends the chain.
        Answer([this] {
            ++ran_;
            if (auto other = std::dynamic_pointer_cast<Chatty>(Vm().Lookup(other_))) {
                other->Chat();
            }
        });
    }

private:
    std::string other_;
    // Atomic because callbacks of several classes, each on its own thread, raise it while the test
    // reads it.
    std::atomic<int>& ran_;
};

} // namespace ThreadFakes

namespace {

using Platform::Java::JavaThread;
using Platform::Java::JavaVm;

class JavaVmThreadedTest : public ::testing::Test {
protected:
    void SetUp() override { vm.RegisterClass(std::make_shared<ThreadFakes::Sample>(vm)); }

    std::shared_ptr<Engine::CaptureLogSink> sink = std::make_shared<Engine::CaptureLogSink>();
    Engine::ScopedLogSink capture{sink};
    JavaVm vm;
};

// Attaching does not nest: after two attaches, one detach already leaves the thread unattached.
// The second detach is therefore flagged, yet still counted, so the counts are 2 and 2. The two
// misuses are the FindClass made before attaching and that second detach, in this order, and each
// also logs one error.
TEST_F(JavaVmThreadedTest, ACallFromAnUnattachedThreadIsFlaggedAndFails) {
    bool refused = false;
    bool answered = false;
    std::thread worker([&] {
        try {
            vm.FindClass("org.example.Threads");
        } catch (const Runtime::InvalidOperationError&) {
            refused = true;
        }
        vm.AttachCurrentThread();
        vm.AttachCurrentThread();
        answered = vm.CallStaticBoolean(vm.FindClass("org.example.Threads"), "ping", {});
        vm.DetachCurrentThread();
        // Detached once is detached: a second detach is flagged.
        vm.DetachCurrentThread();
    });
    // The id must be taken before the join, since a joined std::thread no longer has one.
    const std::thread::id id = worker.get_id();
    worker.join();
    EXPECT_TRUE(refused);
    EXPECT_TRUE(answered);
    const auto counts = vm.CountsOf(id);
    EXPECT_EQ(counts.attaches, 2);
    EXPECT_EQ(counts.detaches, 2);
    const auto misuses = vm.Misuses();
    ASSERT_EQ(misuses.size(), 2U);
    EXPECT_NE(misuses[0].find("which is not attached: FindClass(org.example.Threads)"), std::string::npos);
    EXPECT_NE(misuses[1].find("detaching thread"), std::string::npos);
    EXPECT_EQ(sink->Messages(Engine::LogType::Error).size(), 2U);
}

TEST_F(JavaVmThreadedTest, DetachingAThreadTheVmOwnsIsFlaggedAndLeavesItAttached) {
    JavaThread thread(vm, "plug-in");
    std::atomic<bool> attachedAfter{false};
    thread.Post([&] {
        vm.DetachCurrentThread();
        attachedAfter = vm.IsCurrentThreadAttached() && vm.IsCurrentThreadOwned();
    });
    // Waiting here, before the main thread makes its own mistake, fixes the order of the two
    // misuses: the plug-in thread's is first.
    ASSERT_TRUE(thread.WaitIdle());
    vm.DetachCurrentThread(); // the main thread
    EXPECT_TRUE(attachedAfter.load());
    const auto misuses = vm.Misuses();
    ASSERT_EQ(misuses.size(), 2U);
    EXPECT_NE(misuses[0].find("detaching the VM's own thread 'plug-in'"), std::string::npos) << misuses[0];
    EXPECT_NE(misuses[1].find("detaching the main thread"), std::string::npos) << misuses[1];
}

TEST_F(JavaVmThreadedTest, AThreadRunsJobsInDueOrderAndSurvivesAFailingOne) {
    JavaThread thread(vm, "worker");
    std::vector<int> order;
    // Posted first but due last: the 30 ms delay puts it behind the jobs that are due at once,
    // which run in the order they were posted. So the result is 1, 2, 3, and WaitIdle has to wait
    // for the delayed job too.
    thread.Post([&order] { order.push_back(3); }, std::chrono::milliseconds(30));
    thread.Post([] { throw Runtime::InvalidOperationError("a callback failed"); });
    thread.Post([&order] { order.push_back(1); });
    thread.Post([&order] { order.push_back(2); });
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    // The job that threw is logged once, with its error type in front of the message, and the jobs
    // after it still run.
    const auto logged = sink->Messages(Engine::LogType::Exception);
    ASSERT_EQ(logged.size(), 1U);
    EXPECT_EQ(logged[0], "InvalidOperationError: a callback failed");
}

TEST_F(JavaVmThreadedTest, DroppingAJobTheThreadWaitsForLetsItRunTheNextJobAtOnce) {
    JavaThread thread(vm, "worker");
    bool late = false;
    thread.Post([&late] { late = true; }, std::chrono::hours(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(5)); // the thread now waits for the late job
    thread.DropPending();
    bool next = false;
    thread.Post([&next] { next = true; });
    // The limit of five seconds turns a thread that sleeps on towards the dropped job's hour into
    // a failed test.
    ASSERT_TRUE(thread.WaitIdle(std::chrono::seconds(5)));
    EXPECT_TRUE(next);
    EXPECT_FALSE(late);
}

// The quit path: once StopThreads returns, no thread of the VM runs a callback any more, however busy the
// threads were and whichever class a callback hands work to; a class first used afterwards runs nothing either.
// Repeated, since what it guards against is a race.
TEST(JavaVmStopThreadedTest, StoppedThreadsRunNothingMore) {
    for (int round = 0; round < 200; ++round) {
        // Declared before vm, so it is destroyed after it; the callbacks hold a reference to it.
        std::atomic<int> ran{0};
        JavaVm vm;
        vm.RegisterClass(std::make_shared<ThreadFakes::Chatty>(vm, "org.example.A", "org.example.B", ran));
        vm.RegisterClass(std::make_shared<ThreadFakes::Chatty>(vm, "org.example.B", "org.example.A", ran));
        vm.RegisterClass(std::make_shared<ThreadFakes::Chatty>(vm, "org.example.Late", "", ran));
        // Four chains run at once, so the threads of both A and B are likely to have work queued
        // when the stop comes.
        for (int chain = 0; chain < 4; ++chain) {
            vm.CallStaticVoid(vm.FindClass("org.example.A"), "chat", {});
        }
        // At 50 callbacks the chains are well under way and both threads exist, so the stop falls
        // in the middle of their work.
        while (ran.load() < 50) {
            std::this_thread::yield();
        }
        vm.StopThreads();
        const int stoppedAt = ran.load();
        // Work is offered to the stopped VM in two ways: through a class whose thread was never
        // used before, and directly to the thread of one that was busy. Both must be accepted
        // without an error and without running, and WaitIdle must not hang on them.
        vm.CallStaticVoid(vm.FindClass("org.example.Late"), "chat", {});
        vm.Lookup("org.example.A")->Thread().Post([&ran] { ++ran; });
        EXPECT_TRUE(vm.Lookup("org.example.Late")->WaitIdle(std::chrono::seconds(1)));
        // Only the first round waits for stragglers. The same 50 ms in the other 199 would add
        // about ten seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(round == 0 ? 50 : 0));
        ASSERT_EQ(ran.load(), stoppedAt) << "a callback ran after the stop, round " << round;
        vm.StopThreads(); // a second stop does nothing more
    }
}

} // namespace
