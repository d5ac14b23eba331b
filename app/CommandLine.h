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
    static constexpr std::uint32_t kDefaultSeed = 1;

    enum class Action { Run, PrintVersion, PrintHelp };

    Action action = Action::Run;
    // Run without a window (and without sound output); a run whose window cannot open runs so too.
    bool headless = false;
    // The window's size in window units (--window WxH); portrait 540 x 960 by default.
    int windowWidth = 540;
    int windowHeight = 960;
    // Write the last frame drawn as a PNG file here (--screenshot PATH, with --frames, not --headless).
    std::optional<std::string> screenshot;
    // Quit after this many frames; run until a quit request (SIGINT, SIGTERM) when absent.
    std::optional<std::int64_t> frames;
    // Run frames back to back instead of sleeping to the target frame rate.
    bool fast = false;
    // The persistent data folder, overriding the default.
    std::optional<std::string> dataDir;
    // The base address of the A/B-test server (--ab-endpoint URL, http or https), overriding the built-in one.
    std::optional<std::string> abEndpoint;
    // Run this scenario (--scenario FILE, app/Scenario.h): headless unless --window is given, on the fast clock,
    // until its steps are done or one fails.
    std::optional<std::string> scenario;
    // Write the scenario's record of JSON lines here (--record PATH).
    std::optional<std::string> record;
    // Write a PNG of each state, screen and pop-up the scenario reaches into this folder (--screens DIR).
    std::optional<std::string> screens;
    // The seed of the engine's random source (--seed N); scenario runs use kDefaultSeed without one.
    std::optional<std::uint32_t> seed;
    // Whether --window was given (a scenario run opens a window only then).
    bool windowGiven = false;
};

// The parsed command line, or a one-line message saying what is wrong with it.
std::variant<CommandLine, std::string> ParseCommandLine(int argc, const char* const* argv);

extern const std::string_view kUsage;

} // namespace App
