/*
 * Answers what the game asks about its surroundings and sends web and store addresses to something
 * that can show them. Most calls pass straight on to Time, Paths or the current Loop; the
 * platform, the reachability and the URL opener are kept here until Reset. OpenURL is the long
 * path: the address must pass IsOpenableUrl, then goes to the opener set by SetUrlOpener or,
 * without one, to xdg-open in a separate process.
 */
#include "engine/core/Application.h"

#include "engine/core/Debug.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/files/Paths.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#ifndef BRINDLE_VERSION
#error "BRINDLE_VERSION must be defined by the build"
#endif

extern char** environ; // NOLINT(readability-redundant-declaration): POSIX declares it in no header

namespace Engine {
namespace {

struct ApplicationState {
    RuntimePlatform platform = RuntimePlatform::Android;
    Application::UrlOpener opener;
};

ApplicationState state;
// Atomic, and so outside ApplicationState: it can be read and set from several threads, which the
// plain fields there do not allow without a lock.
std::atomic<NetworkReachability> reachability{NetworkReachability::ReachableViaLocalAreaNetwork};

constexpr std::array<std::string_view, 3> kOpenableSchemes = {"http", "https", "market"};

bool IsAsciiAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

char ToLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The path of an executable found on PATH, or nullopt.
std::optional<std::string> FindOnPath(std::string_view name) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) {
        return std::nullopt;
    }
    std::string_view rest = path;
    while (true) {
        // PATH "/usr/bin::/bin" gives /usr/bin, an empty entry that is skipped, then /bin. At the
        // last entry colon is npos and substr takes all that is left.
        const std::size_t colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        if (!dir.empty()) {
            std::string candidate = std::string(dir) + "/" + std::string(name);
            if (::access(candidate.c_str(), X_OK) == 0) {
                return candidate;
            }
        }
        if (colon == std::string_view::npos) {
            return std::nullopt;
        }
        rest.remove_prefix(colon + 1);
    }
}

// The address as a log may show it: printable ASCII kept, every other byte as \xNN, at most 200 bytes.
std::string Printable(std::string_view text) {
    // Counts bytes of the input; each may grow to four characters, so the text can reach 803 with
    // the dots.
    constexpr std::size_t kLimit = 200;
    std::string shown;
    for (const char c : text.substr(0, kLimit)) {
        // Unsigned, since a negative char would index wrongly below: byte 0xE9 is shown as \xE9.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            shown.push_back(c);
        } else {
            constexpr std::string_view kHex = "0123456789ABCDEF";
            shown += "\\x";
            shown.push_back(kHex[byte >> 4U]);
            shown.push_back(kHex[byte & 0x0FU]);
        }
    }
    if (text.size() > kLimit) {
        shown += "...";
    }
    return shown;
}

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// Starts xdg-open on the address without a shell and without waiting for it. The child forks again and
// exits at once, so the opener is adopted by init and never lingers as a zombie of the game; between fork
// and exec only async-signal-safe calls are made, since other threads may hold locks.
bool OpenWithXdgOpen(const std::string& url) {
    if (!HasDisplay()) {
        Debug::LogWarning("Application.OpenURL: no display to open the address on.");
        return false;
    }
    const std::optional<std::string> program = FindOnPath("xdg-open");
    if (!program) {
        Debug::LogWarning("Application.OpenURL: xdg-open was not found.");
        return false;
    }
    // Everything the child needs is built before the fork, as allocating after it could deadlock
    // on a lock another thread held. The copies also give execve the writable char pointers it
    // asks for.
    std::string argument0 = "xdg-open";
    std::string argument1 = url;
    std::array<char*, 3> argv = {argument0.data(), argument1.data(), nullptr};
    const pid_t child = ::fork();
    if (child < 0) {
        Debug::LogWarning("Application.OpenURL: could not start xdg-open.");
        return false;
    }
    if (child == 0) {
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            // The game's files and sockets are none of the opener's business.
            ::close_range(3U, ~0U, 0);
            ::execve(program->c_str(), argv.data(), environ);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    // Reaps the first child, which exits as soon as it has forked, so the game hardly waits. A
    // signal can break the wait off, hence the retry on EINTR.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            break;
        }
    }
    // Success means that the second fork worked; an execve that fails ends the grandchild with
    // 127, which is not seen here.
    const bool started = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!started) {
        Debug::LogWarning("Application.OpenURL: could not start xdg-open.");
    }
    return started;
}

} // namespace

std::string Application::version() {
    return BRINDLE_VERSION;
}

std::string Application::identifier() {
    return "brindle";
}

std::string Application::productName() {
    return "brindle";
}

RuntimePlatform Application::platform() noexcept {
    return state.platform;
}

void Application::SetPlatform(RuntimePlatform value) noexcept {
    state.platform = value;
}

bool Application::isMobilePlatform() noexcept {
    // Holds until SetPlatform says otherwise, as the platform starts as Android.
    return state.platform == RuntimePlatform::Android || state.platform == RuntimePlatform::IPhonePlayer;
}

bool Application::isEditor() noexcept {
    return state.platform == RuntimePlatform::LinuxEditor;
}

NetworkReachability Application::internetReachability() noexcept {
    return reachability.load();
}

void Application::SetInternetReachability(NetworkReachability value) noexcept {
    reachability.store(value);
}

int Application::targetFrameRate() noexcept {
    return Time::targetFrameRate();
}

void Application::SetTargetFrameRate(int value) noexcept {
    Time::SetTargetFrameRate(value);
}

std::string Application::persistentDataPath() {
    return Paths::persistentDataPath();
}

std::string Application::temporaryCachePath() {
    return Paths::temporaryCachePath();
}

std::string Application::dataPath() {
    return Paths::dataPath();
}

std::string Application::streamingAssetsPath() {
    return Paths::streamingAssetsPath();
}

bool Application::isPlaying() noexcept {
    return Loop::Current() != nullptr;
}

bool Application::isFocused() noexcept {
    const Loop* loop = Loop::Current();
    return loop != nullptr && loop->focused();
}

bool Application::IsOpenableUrl(std::string_view url) {
    // scheme ":" rest, the scheme a letter followed by letters, digits, '+', '-' or '.'.
    const std::size_t colon = url.find(':');
    // A colon at 0 leaves no scheme; past that test url has a first character to read.
    if (colon == std::string_view::npos || colon == 0 || !IsAsciiAlpha(url[0])) {
        return false;
    }
    std::string scheme;
    for (const char c : url.substr(0, colon)) {
        if (!IsAsciiAlpha(c) && !IsAsciiDigit(c) && c != '+' && c != '-' && c != '.') {
            return false;
        }
        scheme.push_back(ToLower(c));
    }
    bool known = false;
    for (const std::string_view openable : kOpenableSchemes) {
        known = known || scheme == openable;
    }
    const std::string_view rest = url.substr(colon + 1);
    if (!known || rest.empty()) {
        return false;
    }
    // Web addresses name a host ("//host..."); a store address names its page ("details?id=...").
    if (scheme != "market" && (rest.size() < 3 || rest.substr(0, 2) != "//" || rest[2] == '/')) {
        // A rest of "//" alone is too short, and "///x" has a slash where the host should begin.
        return false;
    }
    for (const char c : url) {
        // Without the cast a signed char would make UTF-8 bytes negative and refuse them as
        // control characters; as it is they pass.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) {
            return false; // control characters and spaces are never part of an address
        }
    }
    return true;
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        // Printable is needed here, since a refused address may hold line breaks or other control
        // bytes; an accepted one has no ASCII control bytes and is logged as it is.
        Debug::LogWarning("Application.OpenURL refused an address that is not an http, https or market URL: \"" +
                          Printable(url) + "\"");
        return false;
    }
    const std::string text(url);
    Debug::Log("Application.OpenURL: " + text);
    return state.opener ? state.opener(text) : OpenWithXdgOpen(text);
}

Application::UrlOpener Application::SetUrlOpener(UrlOpener opener) {
    // Gives back the opener it replaces, so that a caller can restore it later; an empty one
    // brings xdg-open back.
    return std::exchange(state.opener, std::move(opener));
}

void Application::Quit() {
    // Only a request to the current loop; without one nothing happens.
    if (Loop* loop = Loop::Current(); loop != nullptr) {
        loop->RequestQuit();
    }
}

void Application::Reset() {
    state = ApplicationState{};
    // Kept outside the struct, so it needs its own reset, to the same value it starts with.
    reachability.store(NetworkReachability::ReachableViaLocalAreaNetwork);
}

} // namespace Engine
