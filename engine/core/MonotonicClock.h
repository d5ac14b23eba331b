#pragma once
// The steady system clock, for the running game.

#include "engine/core/Clock.h"

namespace Engine {

class MonotonicClock final : public Clock {
public:
    double Now() override;
    void SleepFor(double seconds) override;
};

} // namespace Engine
