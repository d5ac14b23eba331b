#include "engine/core/MainThreadDispatcher.h"

#include "EngineFixture.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "runtime/Delay.h"
#include "runtime/Errors.h"
#include "runtime/Task.h"
#include "runtime/TaskCompletionSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Engine::MainThreadDispatcher;
using Engine::Time;
using Engine::Testing::EngineTest;
using Engine::Testing::Lines;
using Engine::Testing::Recorder;

class MainThreadDispatcherTest : public EngineTest {
protected:
    MainThreadDispatcher& dispatcher() { return loop->dispatcher(); }

    // Runs frames until `done` holds (at most `limit` of them) and gives the frame count then.
    template <class Done> int FramesUntil(Done done, int limit = 1000) {
        for (int i = 0; i < limit && !done(); ++i) {
            Frame();
        }
        return Time::frameCount();
    }
};

TEST_F(MainThreadDispatcherTest, IsTheMainThreadsCurrentContextWhileTheLoopLives) {
    EXPECT_EQ(Runtime::DispatchContext::Current(), &dispatcher());
    EXPECT_EQ(MainThreadDispatcher::Instance(), &dispatcher());
    EXPECT_TRUE(dispatcher().IsMainThread());
    bool otherIsMain = true;
    std::thread([&] { otherIsMain = dispatcher().IsMainThread(); }).join();
    EXPECT_FALSE(otherIsMain);
    loop.reset();
    EXPECT_EQ(Runtime::DispatchContext::Current(), nullptr);
    EXPECT_EQ(MainThreadDispatcher::Instance(), nullptr);
}

TEST_F(MainThreadDispatcherTest, PostedWorkRunsInTheNextFrameRightAfterInputAndBeforeUpdate) {
    AddRecorder(Make("A"), "A");
    loop->AddHook(Engine::FramePhase::Input, "input", [this] { journal.lines.emplace_back("input"); });
    Frame();
    journal.Take();
    dispatcher().Post([this] { journal.lines.emplace_back("posted"); });
    EXPECT_TRUE(journal.lines.empty()); // never inside Post
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"input", "posted", "A.Update", "A.LateUpdate"}));
}

TEST_F(MainThreadDispatcherTest, WorkPostedWhileDrainingWaitsForTheNextFrame) {
    // An action that posts itself again runs once per frame instead of keeping the frame from ending; a timer
    // of zero delay posted while draining waits likewise.
    std::vector<int> frames;
    std::function<void()> again = [&] {
        frames.push_back(Time::frameCount());
        if (frames.size() < 3) {
            dispatcher().Post(again);
        }
    };
    dispatcher().Post(again);
    std::vector<int> timerFrames;
    dispatcher().Post([&] { dispatcher().PostAfter(0ms, [&] { timerFrames.push_back(Time::frameCount()); }); });
    for (int i = 0; i < 4; ++i) {
        Frame();
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(timerFrames, (std::vector<int>{2}));
}

TEST_F(MainThreadDispatcherTest, TimersCountUnscaledFrameTimeFromTheFrameTheyWerePostedIn) {
    struct Case {
        std::chrono::milliseconds delay;
        int postedAfterFrames; // frames run before the PostAfter
        int expectedFrame;     // frame in which it runs, at 60 frames per second
        float timeScale;
    };
    const std::array cases{Case{0ms, 0, 1, 1.0F},   Case{-5ms, 0, 1, 1.0F},   Case{16ms, 0, 1, 1.0F},
                           Case{17ms, 0, 2, 1.0F},  Case{110ms, 0, 7, 1.0F},  Case{110ms, 0, 7, 0.0F},
                           Case{110ms, 0, 7, 0.5F}, Case{110ms, 3, 10, 1.0F}, Case{1010ms, 2, 63, 0.0F}};
    for (const auto& c : cases) {
        loop.reset();
        loop = std::make_unique<Engine::Loop>(clock);
        Time::SetTimeScale(c.timeScale);
        for (int i = 0; i < c.postedAfterFrames; ++i) {
            Frame();
        }
        int ranIn = 0;
        dispatcher().PostAfter(c.delay, [&ranIn] { ranIn = Time::frameCount(); });
        FramesUntil([&ranIn] { return ranIn != 0; });
        EXPECT_EQ(ranIn, c.expectedFrame) << c.delay.count() << " ms after frame " << c.postedAfterFrames;
    }
}

TEST_F(MainThreadDispatcherTest, DueTimersRunEarliestFirstAndTiesInPostingOrder) {
    std::vector<std::string> order;
    dispatcher().PostAfter(50ms, [&] { order.emplace_back("50 a"); });
    dispatcher().PostAfter(20ms, [&] { order.emplace_back("20"); });
    dispatcher().PostAfter(50ms, [&] { order.emplace_back("50 b"); });
    dispatcher().Post([&] { order.emplace_back("posted"); });
    Frame(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"posted", "20", "50 a", "50 b"}));
}

TEST_F(MainThreadDispatcherTest, AFailingActionIsLoggedAndTheRestStillRun) {
    const Engine::Guard::ScopedRethrow logOnly(false);
    const auto log = std::make_shared<Engine::CaptureLogSink>();
    const Engine::ScopedLogSink capture(log);
    std::vector<int> ran;
    dispatcher().Post([&] { ran.push_back(1); });
    dispatcher().Post([] { throw Runtime::InvalidOperationError("late reply"); });
    dispatcher().PostAfter(0ms, [] { throw Runtime::ArgumentError("bad timer"); });
    dispatcher().Post([&] { ran.push_back(2); });
    dispatcher().PostAfter(0ms, [&] { ran.push_back(3); });
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(log->Messages(Engine::LogType::Exception),
              (std::vector<std::string>{"InvalidOperationError: late reply", "ArgumentError: bad timer"}));
}

TEST_F(MainThreadDispatcherTest, InRethrowModeTheDrainStillRunsEverythingDueAndTheFirstErrorComesOutAtItsEnd) {
    // A drained action has left the queue: stopping at the first error would lose the rest of the batch.
    std::vector<int> ran;
    dispatcher().Post([&] { ran.push_back(1); });
    dispatcher().Post([] { throw Runtime::InvalidOperationError("late reply"); });
    dispatcher().Post([&] { ran.push_back(2); });
    dispatcher().PostAfter(0ms, [] { throw Runtime::ArgumentError("bad timer"); });
    dispatcher().PostAfter(0ms, [&] { ran.push_back(3); });
    EXPECT_THROW(Frame(), Runtime::InvalidOperationError);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(dispatcher().PendingCount(), 0U);
    Frame();
    EXPECT_EQ(ran.size(), 3U) << "nothing runs twice";
}

TEST_F(MainThreadDispatcherTest, RejectsEmptyActions) {
    EXPECT_THROW(dispatcher().Post({}), Runtime::ArgumentNullError);
    EXPECT_THROW(dispatcher().PostAfter(1ms, {}), Runtime::ArgumentNullError);
}

Runtime::Task<void> WaitThenNote(std::chrono::milliseconds delay, std::vector<std::string>& notes,
                                 std::shared_ptr<int> alive) {
    notes.push_back("start " + std::to_string(Time::frameCount()));
    co_await Runtime::Delay(delay);
    notes.push_back("resumed " + std::to_string(Time::frameCount()) +
                    (MainThreadDispatcher::Instance()->IsMainThread() ? " on main" : " elsewhere"));
    (void)alive;
}

TEST_F(MainThreadDispatcherTest, DelayCountsFramesOfUnscaledTime) {
    // 110 ms at 60 frames per second is due in frame 7 (6 frames are 100 ms); the awaiting coroutine's
    // resumption comes while the dispatcher drains, so it resumes in that same drain. A time scale of 0 changes
    // nothing.
    Time::SetTimeScale(0.0F);
    std::vector<std::string> notes;
    const auto delay = Runtime::Delay(110ms);
    const auto task = WaitThenNote(110ms, notes, nullptr);
    EXPECT_EQ(FramesUntil([&] { return delay.IsCompleted(); }), 6 + 1);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(notes, (Lines{"start 0", "resumed 7 on main"}));
}

// Awaits `source` through `depth` nested coroutines and notes the frame in which each level resumes.
Runtime::Task<void> AwaitNested(int depth, Runtime::Task<void> source, std::vector<std::string>& notes) {
    if (depth == 0) {
        co_await source;
    } else {
        co_await AwaitNested(depth - 1, std::move(source), notes);
    }
    notes.push_back(std::to_string(depth) + " in " + std::to_string(Time::frameCount()));
}

TEST_F(MainThreadDispatcherTest, AChainOfAwaitsEndedInADrainResumesLinkByLinkInThatDrain) {
    struct Case {
        const char* name;
        // The task at the bottom of the chain ends in a posted action (frame 1) or by a 20 ms timer (frame 2).
        bool byTimer;
        int expectedFrame;
    };
    for (const Case& c : {Case{"posted action", false, 1}, Case{"timer", true, 2}}) {
        SCOPED_TRACE(c.name);
        Runtime::TaskCompletionSource<void> source;
        std::vector<std::string> notes;
        const auto chain = AwaitNested(3, source.Task(), notes);
        const auto end = [&] {
            source.SetResult();
            notes.emplace_back("ended");
            // Work posted by the action that ended the task still waits for the next frame.
            dispatcher().Post([&] { notes.emplace_back("posted"); });
        };
        if (c.byTimer) {
            dispatcher().PostAfter(20ms, end);
        } else {
            dispatcher().Post(end);
        }
        const int start = Time::frameCount();
        EXPECT_EQ(FramesUntil([&] { return chain.IsCompleted(); }) - start, c.expectedFrame);
        Frame();
        // Never inside the call that ended the task: after the action or timer that did.
        const std::string in = " in " + std::to_string(start + c.expectedFrame);
        EXPECT_EQ(notes, (Lines{"ended", "0" + in, "1" + in, "2" + in, "3" + in, "posted"}));
    }
}

TEST_F(MainThreadDispatcherTest, ResumptionsAfterOneActionRunForABoundedNumberOfRoundsThenWaitForTheNextFrame) {
    // Each level of a chain deeper than the bound is one round: the rounds past the bound go on in the next frame.
    constexpr int kDepth = MainThreadDispatcher::kResumptionRounds + 4;
    Runtime::TaskCompletionSource<void> source;
    std::vector<std::string> notes;
    const auto chain = AwaitNested(kDepth, source.Task(), notes);
    dispatcher().Post([&] { source.SetResult(); });
    Frame();
    EXPECT_FALSE(chain.IsCompleted());
    EXPECT_EQ(notes.size(), static_cast<std::size_t>(MainThreadDispatcher::kResumptionRounds));
    Frame();
    EXPECT_TRUE(chain.IsCompleted());
    EXPECT_EQ(notes.back(), std::to_string(kDepth) + " in " + std::to_string(Time::frameCount()));
}

TEST_F(MainThreadDispatcherTest, EndingTheLoopDropsQueuedWorkAndDestroysWaitingCoroutines) {
    std::vector<std::string> notes;
    const auto alive = std::make_shared<int>(0);
    bool ran = false;
    const auto task = WaitThenNote(1000ms, notes, alive);
    dispatcher().Post([&ran] { ran = true; });
    EXPECT_EQ(alive.use_count(), 2);
    loop.reset();
    EXPECT_FALSE(ran);
    EXPECT_EQ(alive.use_count(), 1); // the coroutine's frame, holding the other reference, is gone
    EXPECT_EQ(notes, (Lines{"start 0"}));
}

class MainThreadDispatcherThreadedTest : public MainThreadDispatcherTest {};

TEST_F(MainThreadDispatcherThreadedTest, PostsFromManyThreadsRunOnceEachOnTheMainThreadInPostingOrder) {
    constexpr int kThreads = 8;
    constexpr int kPostsPerThread = 500;
    // Written only on the main thread, by the posted actions.
    std::vector<std::vector<int>> received(kThreads);
    int offMain = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPostsPerThread; ++i) {
                auto note = [&, t, i] {
                    offMain += dispatcher().IsMainThread() ? 0 : 1;
                    received[static_cast<std::size_t>(t)].push_back(i);
                };
                // Every fifth one as a timer of zero delay: the timers of one thread keep their order too.
                if (i % 5 == 4) {
                    dispatcher().PostAfter(0ms, note);
                } else {
                    dispatcher().Post(note);
                }
            }
        });
    }
    // Frames run while the threads post.
    auto total = [&] {
        std::size_t sum = 0;
        for (const auto& r : received) {
            sum += r.size();
        }
        return sum;
    };
    for (int frame = 0; frame < 100000 && total() < kThreads * kPostsPerThread; ++frame) {
        Frame();
    }
    for (auto& thread : threads) {
        thread.join();
    }
    Frame();
    Frame();
    EXPECT_EQ(offMain, 0);
    for (int t = 0; t < kThreads; ++t) {
        const auto& got = received[static_cast<std::size_t>(t)];
        ASSERT_EQ(got.size(), static_cast<std::size_t>(kPostsPerThread)) << "thread " << t;
        // Posts and timers each in posting order; a timer may come after posts made later in the same frame.
        std::vector<int> posts;
        std::vector<int> timers;
        for (const int i : got) {
            (i % 5 == 4 ? timers : posts).push_back(i);
        }
        // Strictly increasing and complete: none ran twice, none was lost.
        const auto strictly = [](const std::vector<int>& v) {
            return std::adjacent_find(v.begin(), v.end(), std::greater_equal<>()) == v.end();
        };
        EXPECT_TRUE(strictly(posts)) << "thread " << t;
        EXPECT_TRUE(strictly(timers)) << "thread " << t;
        EXPECT_EQ(timers.size(), static_cast<std::size_t>(kPostsPerThread / 5)) << "thread " << t;
    }
    EXPECT_EQ(dispatcher().PendingCount(), 0U);
}

} // namespace
