/*
 * Writes start-up steps to the engine log with the time since load. Step() asks Enabled() first,
 * so a run without the variable pays only for a check of a stored bool.
 */
#include "framework/runtime/StartUpTimes.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Modules::General {

namespace {

using Clock = std::chrono::steady_clock;

// Taken while the process loads, before main.
const Clock::time_point kOrigin = Clock::now();

} // namespace

bool StartUpTimes::Enabled() noexcept {
    static const bool enabled = [] {
        const char* value = std::getenv("BRINDLE_STARTUP_TIMES");
        // The whole text is compared, so "00" or "false" still turns the lines on.
        return value != nullptr && std::string_view(value) != "0";
    }();
    return enabled;
}

void StartUpTimes::Step(std::string_view step) {
    if (!Enabled()) {
        return;
    }
    const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - kOrigin).count();
    // One decimal is kept: 1234.56 ms is logged as "1234.6".
    char figure[32];
    std::snprintf(figure, sizeof figure, "%.1f", milliseconds);
    Engine::Debug::Log("[StartUp] " + std::string(step) + " at " + figure + " ms, frame " +
                       std::to_string(Engine::Time::frameCount()));
}

} // namespace Modules::General
