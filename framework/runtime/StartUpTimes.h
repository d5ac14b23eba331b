#pragma once
// StartUpTimes: one log line per step of the game's start-up, so that a run shows where the time to the first
// state goes. The lines are written only when the environment variable "BRINDLE_STARTUP_TIMES" is set (to any
// value but "0"), which the time-to-menu benchmark does; they go to the engine's log in every build as
// "[StartUp] <step> at <ms> ms, frame <n>", the milliseconds counted from a clock that a static of the module
// starts while the process loads, and the engine's frame count.
//
// Thread: any thread (the engine log is thread-safe); the variable is read once.

#include <string_view>

namespace Modules::General {

class StartUpTimes final {
public:
    // Whether the lines are written (the variable as it was at the first call).
    static bool Enabled() noexcept;
    // Writes the step's line when enabled.
    static void Step(std::string_view step);
};

} // namespace Modules::General
