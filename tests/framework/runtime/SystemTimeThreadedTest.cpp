#include "framework/runtime/SystemTimeClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace {

TEST(SystemTimeThreadedTest, ManyFirstUsesAtOnceAgreeOnOneLaunchMoment) {
    // Each reading of this clock is one tick later than the one before, starting at 0. The launch moment must
    // be the very first reading and no call may read the clock before it is fixed, so across all calls the
    // answers are exactly the readings 0, 1, 2, ... each once.
    constexpr int threads = 8;
    constexpr int callsPerThread = 200;
    std::atomic<int> ticks{0};
    SystemTimeClock clock([&ticks] { return static_cast<double>(ticks.fetch_add(1)); });

    std::vector<std::vector<double>> answers(threads);
    std::atomic<bool> go{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            while (!go.load()) {
                std::this_thread::yield();
            }
            for (int i = 0; i < callsPerThread; ++i) {
                // Half the threads start with a time reading, half with the time since launch.
                const bool sinceLaunch = (i + t) % 2 == 0;
                answers[static_cast<std::size_t>(t)].push_back(sinceLaunch ? clock.TimeSinceLaunch() : clock.Time());
            }
        });
    }
    go.store(true);
    for (std::thread& worker : workers) {
        worker.join();
    }

    std::vector<double> all;
    for (const std::vector<double>& own : answers) {
        all.insert(all.end(), own.begin(), own.end());
    }
    std::sort(all.begin(), all.end());
    std::vector<double> expected;
    for (int i = 0; i < threads * callsPerThread; ++i) {
        expected.push_back(static_cast<double>(i));
    }
    EXPECT_EQ(all, expected);
}

} // namespace
