#include "framework/runtime/SystemTimeClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One step of a case: set the clock, then read it (values exact in binary, so answers compare exactly).
struct Reading {
    double clock;
    bool sinceLaunch; // else Time()
    double expected;
};

struct LaunchCase {
    std::string name;
    std::vector<Reading> readings;
};

TEST(SystemTimeTest, TheFirstReadingOfEitherKindIsTheLaunchMoment) {
    const std::vector<LaunchCase> cases = {
        {"a time reading first, the time since launch later counts from it",
         {{100.0, false, 100.0}, {100.25, true, 0.25}, {101.0, true, 1.0}}},
        {"the time since launch first answers 0, then counts from there",
         {{50.0, true, 0.0}, {52.0, true, 2.0}, {52.5, false, 52.5}}},
        {"later time readings do not move the launch moment",
         {{10.0, false, 10.0}, {11.0, false, 11.0}, {12.0, false, 12.0}, {12.5, true, 2.5}}},
    };
    for (const LaunchCase& c : cases) {
        SCOPED_TRACE(c.name);
        double now = 0.0;
        int reads = 0;
        SystemTimeClock clock([&] {
            ++reads;
            return now;
        });
        for (const Reading& reading : c.readings) {
            now = reading.clock;
            const int before = reads;
            EXPECT_EQ(reading.sinceLaunch ? clock.TimeSinceLaunch() : clock.Time(), reading.expected);
            // One reading per call, the first one included.
            EXPECT_EQ(reads, before + 1);
        }
    }
}

} // namespace
