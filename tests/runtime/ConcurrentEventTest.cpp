#include "runtime/ConcurrentEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace Runtime {
namespace {

constexpr int kThreads = 8;
constexpr int kRounds = 200;

// A subscriber whose handler counts its calls; one per thread.
struct Counter {
    std::atomic<int> calls{0};
    void On(int /*value*/) { calls.fetch_add(1, std::memory_order_relaxed); }
};

TEST(EventThreadedTest, ThreadsSubscribeRaiseAndUnsubscribeAtOnce) {
    ConcurrentEvent<int> event;
    std::vector<Counter> counters(kThreads);
    std::atomic<int> failures{0};
    std::atomic<bool> stop{false};

    // A raiser that keeps running over whatever list is current while the others change it.
    std::thread raiser([&] {
        while (!stop.load()) {
            event(0);
        }
    });

    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            Counter& mine = counters[static_cast<std::size_t>(t)];
            const ConcurrentEvent<int>::Handler handler(&mine, &Counter::On);
            for (int round = 0; round < kRounds; ++round) {
                event += handler;
                const int before = mine.calls.load();
                // The subscription completed before this raise took its list, so it must run.
                event(round);
                if (mine.calls.load() <= before) {
                    failures.fetch_add(1);
                }
                if (!event.Remove(handler)) {
                    failures.fetch_add(1);
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    stop.store(true);
    raiser.join();

    EXPECT_EQ(failures.load(), 0);
    EXPECT_TRUE(event.IsEmpty());
    for (const auto& counter : counters) {
        EXPECT_GE(counter.calls.load(), kRounds);
    }
}

TEST(EventThreadedTest, HandlersMaySubscribeAndRaiseFromInsideARaiseOnAnyThread) {
    // If a raise held the list's lock while running handlers, these handlers would deadlock.
    ConcurrentEvent<int> event;
    std::atomic<int> nestedRuns{0};
    const ConcurrentEvent<int>::Handler nested = [&](int) { nestedRuns.fetch_add(1); };
    event += [&](int depth) {
        if (depth == 0) {
            event += nested;
            event(1);
            event -= nested;
        }
    };

    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int round = 0; round < kRounds; ++round) {
                event(0);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }

    // Each outer raise's nested raise starts after its own subscription, so it runs `nested` at least once.
    EXPECT_GE(nestedRuns.load(), kThreads * kRounds);
    EXPECT_EQ(event.Count(), 1U);
}

} // namespace
} // namespace Runtime
