/*
 * Turns argv into a CommandLine in one pass from left to right, then checks the combinations that
 * can only be judged once the options are in. An option with a value looks one argument ahead and
 * moves the index onto it, so the loop's own step goes past both. The first bad argument ends the
 * pass with a message in the string half of the variant, so a bad combination is reported only
 * when each argument was good by itself. Nothing is printed here and nothing is kept between
 * calls.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <fmt/format.h>

namespace App {

// The window size and the seed quoted in this text are typed by hand, so they have to change
// together with the defaults in CommandLine. The extern declaration in the header gives this
// constant external linkage.
const std::string_view kUsage = R"(Usage: brindle [options]

Runs the game in a window (headless when there is no display): until the window is closed, SIGINT or
SIGTERM, or for --frames frames.

Options:
  --headless        run without a window and without sound output
  --window WxH      the window's size (default 540x960)
  --screenshot PATH write the last frame as a PNG file (with --frames, not with --headless)
  --frames N        run N frames, then quit
  --fast            run frames back to back instead of at the target frame rate (60 a second)
  --data-dir PATH   keep the game's stored data in PATH
  --ab-endpoint URL fetch the A/B-test manifests from URL (http:// or https://)
  --scenario FILE   run the scripted scenario FILE (docs/scenarios.md) headless on the fast clock, and
                    exit 0 when every step passes, 3 naming the step when one fails or times out
  --record PATH     with --scenario: write the run's record (JSON lines) to PATH
  --screens DIR     with --scenario and --window: a PNG of each state, screen and pop-up reached, in DIR
  --seed N          seed the random source with N (scenario runs use 1 without it)
  --version         print the version and exit
  --help            print this help and exit
)";

namespace {

// The whole text has to be one number: "12" gives 12, while "12x" stops before the end and "+5" or
// " 5" does not start. A number too large for 64 bits comes back through ec, and "-5" parses but
// falls to the sign check.
std::optional<std::int64_t> ParseCount(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end || value < 0) {
        return std::nullopt;
    }
    return value;
}

// "WxH" with both sides from 1 to 16384.
bool ParseSize(std::string_view text, int& width, int& height) {
    // The first 'x' splits the text, so "1x2x3" leaves "2x3" for the height, which ParseCount
    // refuses. A capital X does not split.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return false;
    }
    const auto w = ParseCount(text.substr(0, cross));
    const auto h = ParseCount(text.substr(cross + 1));
    // The range is checked on the 64-bit values, before the casts to int could cut them.
    if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384) {
        return false;
    }
    // The outputs are written only after both sides have passed, so a refused size leaves the
    // caller's values alone.
    width = static_cast<int>(*w);
    height = static_cast<int>(*h);
    return true;
}

} // namespace

std::variant<CommandLine, std::string> ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option's value must not look like an option: "--data-dir --headless" is a forgotten folder, not
        // a folder named "--headless". A lone "-" is still a value, and so is a negative number ("--seed -1"),
        // which no option looks like and which the option's own check then refuses with its range.
        const auto looksLikeOption = [](const char* value) {
            return value[0] == '-' && value[1] != '\0' && (value[1] < '0' || value[1] > '9');
        };
        // False both at the end of argv and in front of another option, so one message serves both
        // cases. The index test comes first because the lambda reads the argument.
        const bool hasValue = i + 1 < argc && !looksLikeOption(argv[i + 1]);
        if (arg == "--version") {
            // Returns without looking at what follows: "--version --bogus" prints the version,
            // while "--bogus --version" has already been refused.
            line.action = CommandLine::Action::PrintVersion;
            return line;
        }
        if (arg == "--help" || arg == "-h") {
            line.action = CommandLine::Action::PrintHelp;
            return line;
        }
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--fast") {
            line.fast = true;
        } else if (arg == "--frames") {
            if (!hasValue) {
                return std::string("--frames needs a number of frames");
            }
            const std::string_view value = argv[++i];
            line.frames = ParseCount(value);
            if (!line.frames) {
                return fmt::format("--frames needs a whole number of frames (0 or more), not '{}'", value);
            }
        } else if (arg == "--data-dir") {
            // An empty argument passes looksLikeOption, since its first character is the
            // terminator, so it needs a test of its own.
            if (!hasValue || std::string_view(argv[i + 1]).empty()) {
                return std::string("--data-dir needs a folder");
            }
            line.dataDir = argv[++i];
        } else if (arg == "--ab-endpoint") {
            if (!hasValue) {
                return std::string("--ab-endpoint needs a URL");
            }
            const std::string_view value = argv[++i];
            const std::size_t scheme = value.rfind("http://", 0) == 0 ? 7 : value.rfind("https://", 0) == 0 ? 8 : 0;
            // http:// or https://, and something after it.
            if (scheme == 0 || value.size() == scheme) {
                return fmt::format("--ab-endpoint needs an http:// or https:// URL, not '{}'", value);
            }
            line.abEndpoint = std::string(value);
        } else if (arg == "--scenario" || arg == "--record" || arg == "--screens") {
            if (!hasValue || std::string_view(argv[i + 1]).empty()) {
                return fmt::format("{} needs a {}", arg, arg == "--screens" ? "folder" : "file path");
            }
            (arg == "--scenario" ? line.scenario : arg == "--record" ? line.record : line.screens) = argv[++i];
        } else if (arg == "--seed") {
            if (!hasValue) {
                return std::string("--seed needs a number");
            }
            const std::string_view value = argv[++i];
            const auto seed = ParseCount(value);
            // ParseCount works in 64 bits, so 4294967296 arrives whole and is refused here instead
            // of wrapping to 0 in the cast.
            if (!seed || *seed > 0xFFFFFFFF) {
                return fmt::format("--seed needs a whole number from 0 to 4294967295, not '{}'", value);
            }
            line.seed = static_cast<std::uint32_t>(*seed);
        } else if (arg == "--window") {
            if (!hasValue) {
                return std::string("--window needs a size, WxH");
            }
            const std::string_view value = argv[++i];
            if (!ParseSize(value, line.windowWidth, line.windowHeight)) {
                return fmt::format("--window needs a size WxH with sides from 1 to 16384, not '{}'", value);
            }
            // Needs its own flag because "--window 540x960" leaves the same numbers as the
            // defaults.
            line.windowGiven = true;
        } else if (arg == "--screenshot") {
            if (!hasValue || std::string_view(argv[i + 1]).empty()) {
                return std::string("--screenshot needs a file path");
            }
            line.screenshot = argv[++i];
        } else {
            return fmt::format("unknown argument '{}'", arg);
        }
    }
    // Checked after the loop so that the options may come in any order. Zero frames is a valid
    // --frames value, but it leaves no last frame to write.
    if (line.screenshot && (line.headless || !line.frames || *line.frames == 0)) {
        return std::string("--screenshot needs a window and --frames N (N at least 1)");
    }
    if ((line.record || line.screens) && !line.scenario) {
        return std::string("--record and --screens need --scenario FILE");
    }
    if (line.screens && (line.headless || !line.windowGiven)) {
        return std::string("--screens needs a window (--window WxH)");
    }
    return line;
}

} // namespace App
