#pragma once
// A clock that moves only when told to: tests and the headless harness step it frame by frame.

#include "engine/core/Clock.h"

namespace Engine {

class ManualClock final : public Clock {
public:
    explicit ManualClock(double start = 0.0) : now_(start) {}

    double Now() override { return now_; }
    void SleepFor(double seconds) override { Advance(seconds); }
    // Moves the clock on by seconds (nothing for zero or less: the clock never goes back).
    void Advance(double seconds) {
        if (seconds > 0.0) {
            now_ += seconds;
        }
    }

private:
    double now_;
};

} // namespace Engine
