#pragma once
// Clock: the one source of real time the engine reads (Loop, Time::realtimeSinceStartup). The application
// runs on MonotonicClock; tests and the headless harness use ManualClock and step it, e.g. by 1/60 s.
//
// Thread: the main thread only.

namespace Engine {

class Clock {
public:
    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock() = default;

    // Seconds since an arbitrary fixed origin; never decreases.
    virtual double Now() = 0;
    // Waits (or, for a manual clock, advances) that many seconds; nothing for zero or less.
    virtual void SleepFor(double seconds) = 0;
};

} // namespace Engine
