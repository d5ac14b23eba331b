#pragma once
// SystemTimeClock: a clock reading in seconds together with its launch moment, the reading taken at the first
// use of the clock. SystemTime (SystemTime.h) is one of these over the local date-time; tests make their own
// over a clock they set, so the launch moment can be checked without waiting.
//
// The first reading, by Time() or TimeSinceLaunch() alike, fixes the launch moment: TimeSinceLaunch() counts
// from the first use of the clock, not from its own first call. That reading is the only one the first call
// takes, so a first TimeSinceLaunch() answers exactly 0.
//
// Thread: any thread. The launch moment is fixed once, by whichever call comes first; every other call reads
// the clock after that, so no call sees a reading older than the launch moment (for a clock that never runs
// backwards).

#include <functional>
#include <mutex>

class SystemTimeClock {
public:
    using Reading = std::function<double()>;

    // `now` answers the current time in seconds; it may be called from any thread that uses this clock.
    explicit SystemTimeClock(Reading now);

    // The current reading.
    double Time();
    // The current reading minus the launch moment.
    double TimeSinceLaunch();

private:
    // The current reading; the first one also becomes the launch moment.
    double Read();

    Reading now_;
    std::once_flag launchOnce_;
    double launch_ = 0.0; // written once under launchOnce_, read only after it
};
