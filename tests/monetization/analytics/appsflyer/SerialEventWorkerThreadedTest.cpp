/*
 * Runs the event worker on its real thread and checks what callers rely on: tasks run off the
 * posting thread, in each poster's order, one failure does not stop the rest, and destruction
 * drains the queue. Tasks write to locals of the test, so those are declared outside the worker's
 * scope and outlive it. Flush or the end of that scope is the point after which results are read.
 */
#include "monetization/analytics/appsflyer/SerialEventWorker.h"

#include "bridge/JavaVmAttachment.h"
#include "framework/runtime/ThreadDispatcher.h"
#include "platform/java/JavaVm.h"
#include "tests/framework/runtime/FrameworkFixture.h"

#include <gtest/gtest.h>

#include "runtime/Errors.h"
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Modules::AppsFlyer::SerialEventWorker;

class SerialEventWorkerThreadedTest : public Framework::Testing::FrameworkTest {};

TEST_F(SerialEventWorkerThreadedTest, TenThousandEventsFromFourThreadsKeepEachPostersOrder) {
    std::mutex mutex;
    std::vector<std::pair<int, int>> ran;
    std::thread::id workerThread;
    {
        SerialEventWorker worker;
        std::vector<std::thread> posters;
        for (int poster = 0; poster < 4; ++poster) {
            // The poster index is captured by value because the loop variable changes while the
            // threads run; the worker and the results are shared by reference.
            posters.emplace_back([&, poster] {
                for (int i = 0; i < 2500; ++i) {
                    worker.Post([&, poster, i] {
                        const std::lock_guard lock(mutex);
                        workerThread = std::this_thread::get_id();
                        ran.emplace_back(poster, i);
                    });
                }
            });
        }
        // Joining first means all 10000 posts have been made before Flush, so the count below is
        // exact.
        for (std::thread& poster : posters) {
            poster.join();
        }
        worker.Flush();
        const std::lock_guard lock(mutex);
        EXPECT_EQ(ran.size(), 10000U);
        EXPECT_NE(workerThread, std::this_thread::get_id());
    }
    // Only the order within one poster is fixed; the four streams may interleave freely. Each
    // entry must be the next number of its poster, so 0, 1, 3 would fail at 3, where 2 is
    // expected.
    std::vector<int> next(4, 0);
    for (const auto& [poster, i] : ran) {
        ASSERT_EQ(i, next[poster]) << "poster " << poster;
        ++next[poster];
    }
}

// While no dispatcher knows the main thread (before it starts, and after it is destroyed at quit) a call's own
// section attaches nothing; the worker's thread is attached for its life, so its calls still reach the VM.
TEST_F(SerialEventWorkerThreadedTest, TasksCallTheJavaVmAttachedEvenWithoutAKnownMainThread) {
    Platform::Java::JavaVm& vm = Platform::Java::JavaVm::Current();
    vm.ResetForTests();
    Modules::General::ThreadDispatcher::SetJavaVm(std::make_shared<Modules::General::JavaVmAttachment>(vm));
    // A default-constructed id belongs to no running thread, so its being taken for the main
    // thread shows that none has been recorded.
    ASSERT_TRUE(Modules::General::ThreadDispatcher::IsMainThread(std::thread::id())) << "no main thread is known";
    std::vector<bool> found;
    {
        SerialEventWorker worker;
        for (int i = 0; i < 3; ++i) {
            worker.Post([&vm, &found] {
                found.push_back(Modules::General::ThreadDispatcher::CheckThreadAttach(
                                    [&vm] { return vm.FindClass("android.os.Build$VERSION"); }) != nullptr);
            });
        }
        worker.Flush();
    }
    // Taken out only after the worker's scope has ended, so no task can still need the attachment.
    Modules::General::ThreadDispatcher::SetJavaVm(nullptr);
    EXPECT_EQ(found, std::vector<bool>(3, true));
    EXPECT_EQ(vm.Misuses(), std::vector<std::string>{});
}

TEST_F(SerialEventWorkerThreadedTest, AFailingTaskIsLoggedAndTheNextRuns) {
    std::atomic<int> after{0};
    {
        SerialEventWorker worker;
        worker.Post([] { throw Runtime::InvalidOperationError("plug-in gone"); });
        worker.Post([&after] { ++after; });
        worker.Flush();
    }
    EXPECT_EQ(after, 1);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"InvalidOperationError: plug-in gone"}));
}

// There is no Flush here, so only the destructor can make the count reach 100; the yield makes it
// likelier that tasks are still waiting when it starts.
TEST_F(SerialEventWorkerThreadedTest, DestructionRunsEveryTaskPostedBefore) {
    std::atomic<int> ran{0};
    {
        SerialEventWorker worker;
        for (int i = 0; i < 100; ++i) {
            worker.Post([&ran] {
                std::this_thread::yield();
                ++ran;
            });
        }
    }
    EXPECT_EQ(ran, 100);
}

} // namespace
