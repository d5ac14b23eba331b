#pragma once
// TimeSpanExtension: the clock texts of durations (timers, cool-downs, offers). Components are taken by
// truncation (Runtime::TimeSpan), so they are negative for a negative span; "D2" writes at least two digits with
// the sign in front ("-05").
//
//   ToHHMMSS          "00:00:00" when the total seconds are <= 0, else hours:minutes:seconds (days not shown)
//   ToHHMM / ToMMSS   "00:00" when <= 0, else hours:minutes / minutes:seconds
//   ToTimerString     (hours * 60 + minutes):seconds, days not counted and the sign not checked
//   ToShortTimeString (days * 24 + hours):minutes:seconds, the first number without padding
//
// Thread: any thread (pure functions).

#include "runtime/TimeSpan.h"

#include <string>

class TimeSpanExtension {
public:
    static std::string ToHHMMSS(const Runtime::TimeSpan& span);
    static std::string ToHHMM(const Runtime::TimeSpan& span);
    static std::string ToMMSS(const Runtime::TimeSpan& span);
    static std::string ToTimerString(const Runtime::TimeSpan& span);
    static std::string ToShortTimeString(const Runtime::TimeSpan& span);
};
