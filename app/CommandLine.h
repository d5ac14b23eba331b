#pragma once
// The brindle executable's command line: what to do and how to run the frame loop.
//
// Thread: the main thread, before the engine starts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace App {

struct CommandLine {
    enum class Action { Run, PrintVersion, PrintHelp };

    Action action = Action::Run;
    // Run without a window. There is no window yet, so every run is headless; the flag is accepted so that
    // scripts written now keep working once one exists.
    bool headless = false;
    // Quit after this many frames; run until a quit request (SIGINT, SIGTERM) when absent.
    std::optional<std::int64_t> frames;
    // Run frames back to back instead of sleeping to the target frame rate.
    bool fast = false;
    // The persistent data folder, overriding the default.
    std::optional<std::string> dataDir;
};

// The parsed command line, or a one-line message saying what is wrong with it.
std::variant<CommandLine, std::string> ParseCommandLine(int argc, const char* const* argv);

extern const std::string_view kUsage;

} // namespace App
