/*
 * Answers both public calls through Read(), which also fixes the launch moment.
 */
#include "framework/runtime/SystemTimeClock.h"

#include <optional>
#include <utility>

SystemTimeClock::SystemTimeClock(Reading now) : now_(std::move(now)) {}

double SystemTimeClock::Time() {
    return Read();
}

double SystemTimeClock::TimeSinceLaunch() {
    return Read() - launch_;
}

double SystemTimeClock::Read() {
    // Filled only in the call that runs the once block, which then returns the launch reading
    // itself.
    std::optional<double> first;
    std::call_once(launchOnce_, [&] {
        launch_ = now_();
        first = launch_;
    });
    return first ? *first : now_();
}
