/*
 * Reads time as fractional seconds of the steady clock, whose epoch is unspecified, so only
 * differences between readings carry meaning.
 */
#include "engine/core/MonotonicClock.h"

#include <chrono>
#include <thread>

namespace Engine {

double MonotonicClock::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void MonotonicClock::SleepFor(double seconds) {
    if (seconds > 0.0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
}

} // namespace Engine
