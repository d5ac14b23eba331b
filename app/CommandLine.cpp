#include "app/CommandLine.h"

#include <charconv>
#include <fmt/format.h>

namespace App {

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
  --audio-wav PATH  write everything the run's sound mixed (on any device, headless too) to PATH as a WAV file
  --ab-endpoint URL fetch the A/B-test manifests from URL (http:// or https://)
  --finish-levels N once the game has started, leave N levels as a player finishing them would (for
                    scripted runs: the progress is stored as the game stores it)
  --version         print the version and exit
  --help            print this help and exit
)";

namespace {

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
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return false;
    }
    const auto w = ParseCount(text.substr(0, cross));
    const auto h = ParseCount(text.substr(cross + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384) {
        return false;
    }
    width = static_cast<int>(*w);
    height = static_cast<int>(*h);
    return true;
}

} // namespace

std::variant<CommandLine, std::string> ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--version") {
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
        } else if (arg == "--finish-levels") {
            if (!hasValue) {
                return std::string("--finish-levels needs a number of levels");
            }
            const std::string_view value = argv[++i];
            const auto count = ParseCount(value);
            if (!count || *count > 1000000) {
                return fmt::format("--finish-levels needs a whole number of levels (0 to 1000000), not '{}'", value);
            }
            line.finishLevels = static_cast<int>(*count);
        } else if (arg == "--window") {
            if (!hasValue) {
                return std::string("--window needs a size, WxH");
            }
            const std::string_view value = argv[++i];
            if (!ParseSize(value, line.windowWidth, line.windowHeight)) {
                return fmt::format("--window needs a size WxH with sides from 1 to 16384, not '{}'", value);
            }
        } else if (arg == "--audio-wav") {
            if (!hasValue || std::string_view(argv[i + 1]).empty()) {
                return std::string("--audio-wav needs a file path");
            }
            line.audioWav = argv[++i];
        } else if (arg == "--screenshot") {
            if (!hasValue || std::string_view(argv[i + 1]).empty()) {
                return std::string("--screenshot needs a file path");
            }
            line.screenshot = argv[++i];
        } else {
            return fmt::format("unknown argument '{}'", arg);
        }
    }
    if (line.screenshot && (line.headless || !line.frames || *line.frames == 0)) {
        return std::string("--screenshot needs a window and --frames N (N at least 1)");
    }
    return line;
}

} // namespace App
