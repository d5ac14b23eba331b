/*
 * Checks that calls may be posted to the scheduler from other threads, while they run on the main
 * thread alone. Workers post through Scheduler::CallMethodWithDelay, the main thread runs frames,
 * and a Tally counts the runs of each call. The tests differ in the scheduler's state when the
 * workers post: already made, not yet made, or shut down. Workers are joined before the results
 * are read.
 */
#include "framework/runtime/Scheduler.h"

#include "FrameworkFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Framework::Testing::FrameworkTest;
using Callback = Scheduler::Callback;

struct Owner {
    int unused = 0;
};

// Counts the runs of every posted call and remembers whether any ran off the main thread.
struct Tally {
    // Sized in full beforehand, so the list never grows while calls are being posted and run.
    explicit Tally(std::size_t calls) : runs(calls) {}
    std::vector<int> runs;
    // The tally must be made on the main thread, since it takes its own creator for it.
    std::thread::id mainThread = std::this_thread::get_id();
    bool offMainThread = false;
    // Atomic because the workers raise it while the main thread reads it.
    std::atomic<int> posted{0};

    // The callback keeps a pointer to this tally, which must stay in place until the call has run.
    // The count itself is a plain number, as calls are expected on one thread only.
    Callback Call(std::size_t index) {
        return Callback([this, index] {
            ++runs[index];
            offMainThread = offMainThread || std::this_thread::get_id() != mainThread;
        });
    }
};

class SchedulerThreadedTest : public FrameworkTest {
protected:
    // Runs frames until `done` holds, at most `limit` of them; whether it came to hold.
    template <class Done> bool FramesUntil(Done done, int limit = 10000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            Frame();
            std::this_thread::yield();
        }
        // Looks once more, since the last frame may have brought the condition about.
        return done();
    }
};

TEST_F(SchedulerThreadedTest, ManyThreadsPostDelayedCallsThatEachRunOnceOnTheMainThread) {
    // Made here first, because a worker cannot make it.
    Scheduler::Instance();
    constexpr std::size_t kThreads = 8;
    constexpr std::size_t kCallsPerThread = 150;
    Tally tally(kThreads * kCallsPerThread);
    Owner owner;
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < kThreads; ++t) {
        // The thread number is captured by value, since the loop goes on changing its own.
        threads.emplace_back([&, t] {
            for (std::size_t i = 0; i < kCallsPerThread; ++i) {
                // Gives every call its own slot: call 3 of thread 2 is 2 * 150 + 3 = 303.
                const std::size_t index = t * kCallsPerThread + i;
                // Some with a short delay, some in unscaled time, most for the next frame.
                const float delay = i % 5 == 0 ? 0.05F : 0.0F;
                Scheduler::CallMethodWithDelay(&owner, tally.Call(index), delay, i % 2 == 0);
                // Raised after the posting, so a full count means that every call has been handed
                // over.
                ++tally.posted;
            }
        });
    }
    // The main thread keeps running frames while the threads post.
    const bool allPosted =
        FramesUntil([&] { return tally.posted.load() == static_cast<int>(kThreads * kCallsPerThread); });
    // Joined before the assertion, which leaves the test on failure; destroying a thread that is
    // still joinable would end the program.
    for (std::thread& thread : threads) {
        thread.join();
    }
    ASSERT_TRUE(allPosted);
    // Every call is due within a few frames of its posting.
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    for (std::size_t index = 0; index < tally.runs.size(); ++index) {
        ASSERT_EQ(tally.runs[index], 1) << "call " << index;
    }
    EXPECT_FALSE(tally.offMainThread);
    EXPECT_TRUE(Scheduler::Instance()->LiveTasks().empty());
}

TEST_F(SchedulerThreadedTest, CallsPostedBeforeTheSchedulerExistsRunOnceTheMainThreadMadeIt) {
    Tally tally(4);
    Owner owner;
    Scheduler* seenByWorker = nullptr;
    std::thread worker([&] {
        // Off the main thread nothing is made.
        seenByWorker = Scheduler::Instance();
        for (std::size_t i = 0; i < tally.runs.size(); ++i) {
            Scheduler::CallMethodWithDelay(&owner, tally.Call(i), 0.0F, false);
        }
    });
    worker.join();
    EXPECT_EQ(seenByWorker, nullptr);
    // The posted calls alone have not made a scheduler; the frames below do, and the waiting calls
    // then run.
    EXPECT_EQ(Scheduler::InstanceIfExist(), nullptr);
    Frame();
    Frame();
    Scheduler* scheduler = Scheduler::InstanceIfExist();
    ASSERT_NE(scheduler, nullptr);
    EXPECT_EQ(scheduler->transform()->parent()->gameObject()->name(), "AutoSingletons");
    EXPECT_EQ(tally.runs, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_FALSE(tally.offMainThread);
}

TEST_F(SchedulerThreadedTest, AfterTheSchedulerWasShutDownCallsFromOtherThreadsAreDroppedWithoutHarm) {
    // Unlike a scheduler that was never made, one that was shut down does not come back with the
    // next frames, so the counts stay 0.
    Engine::Object::DestroyImmediate(Scheduler::Instance()->gameObject());
    Tally tally(3);
    Owner owner;
    Scheduler* seenByWorker = nullptr;
    std::thread worker([&] {
        seenByWorker = Scheduler::Instance();
        for (std::size_t i = 0; i < tally.runs.size(); ++i) {
            Scheduler::CallMethodWithDelay(&owner, tally.Call(i), 0.0F, false);
        }
    });
    worker.join();
    Frame();
    Frame();
    EXPECT_EQ(seenByWorker, nullptr);
    EXPECT_EQ(Scheduler::InstanceIfExist(), nullptr);
    EXPECT_EQ(tally.runs, (std::vector<int>{0, 0, 0}));
}

TEST_F(SchedulerThreadedTest, AWorkerReachesTheRegisteredSchedulerThroughInstance) {
    Scheduler* scheduler = Scheduler::Instance();
    Scheduler* seenByWorker = nullptr;
    // Joined at once, so the worker's write is complete before the comparison.
    std::thread([&] { seenByWorker = Scheduler::Instance(); }).join();
    EXPECT_EQ(seenByWorker, scheduler);
}

} // namespace
