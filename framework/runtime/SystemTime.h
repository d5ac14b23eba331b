#pragma once
// SystemTime: wall-clock seconds (the local date-time as seconds since the start of year 1) and the seconds
// since the class was first used, by either call. Game code keeps time with the engine's Time; this is for
// tools and logs. The launch moment is SystemTimeClock's (SystemTimeClock.h).
//
// Thread: any thread.

class SystemTime {
public:
    // The current local date-time's 100-nanosecond ticks since the start of year 1, in seconds.
    static double time();
    // time() minus time() as taken at the first use of the class, whether that was a time() or a
    // timeSinceLaunch() call. Follows the local clock, so it jumps when the clock or the time zone is changed.
    static double timeSinceLaunch();
};
