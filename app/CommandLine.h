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
    // Run without a window (and without sound output); a run whose window cannot open runs so too.
    bool headless = false;
    // The window's size in window units (--window WxH); portrait 540 x 960 by default.
    int windowWidth = 540;
    int windowHeight = 960;
    // Write the last frame drawn as a PNG file here (--screenshot PATH, with --frames, not --headless).
    std::optional<std::string> screenshot;
    // Write the run's mixed sound as a WAV file here when the run ends (--audio-wav PATH).
    std::optional<std::string> audioWav;
    // Quit after this many frames; run until a quit request (SIGINT, SIGTERM) when absent.
    std::optional<std::int64_t> frames;
    // Run frames back to back instead of sleeping to the target frame rate.
    bool fast = false;
    // The persistent data folder, overriding the default.
    std::optional<std::string> dataDir;
    // The base address of the A/B-test server (--ab-endpoint URL, http or https), overriding the built-in one.
    std::optional<std::string> abEndpoint;
    // Levels to leave once the game has started (--finish-levels N), through the result event a level's exit
    // raises, so that scripted runs can give the game stored progress the way play does.
    int finishLevels = 0;
};

// The parsed command line, or a one-line message saying what is wrong with it.
std::variant<CommandLine, std::string> ParseCommandLine(int argc, const char* const* argv);

extern const std::string_view kUsage;

} // namespace App
