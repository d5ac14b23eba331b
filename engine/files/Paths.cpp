/*
 * Turns environment variables, two optional overrides and the executable's location into folder
 * paths, and keeps each result in one process-wide state behind a mutex. A getter takes the lock,
 * returns the stored result if there is one, and otherwise derives it from the override or the
 * default search. The setters replace an override and drop the results derived from it, so the
 * next getter call resolves them again.
 */
#include "engine/files/Paths.h"

#include "engine/files/Directory.h"
#include "engine/files/Path.h"

#include "runtime/Errors.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace Engine {

namespace {

constexpr const char* kApplicationFolder = "brindle";

// dataDirectory and contentRoot are inputs from the setters; persistent, cache and data are
// results derived from them. A change to an input must clear its results under the same lock, or
// the getters keep answering with the old folder.
struct State {
    std::mutex mutex;
    std::optional<std::string> dataDirectory;
    std::optional<std::string> contentRoot;
    std::optional<std::string> persistent;
    std::optional<std::string> cache;
    std::optional<std::string> data;
};

State& GetState() {
    static State state;
    return state;
}

// Works on the text only, so the path need not exist and symbolic links stay unresolved. With
// "/work" as working directory, "x/../saves/" becomes "/work/saves/" and then "/work/saves". The
// size check keeps the root "/" from being stripped to nothing.
std::string Absolute(const std::string& path) {
    std::string absolute = std::filesystem::absolute(path).lexically_normal().native();
    while (absolute.size() > 1 && absolute.back() == '/') {
        absolute.pop_back();
    }
    return absolute;
}

// An environment variable's value when it is an absolute path (the base-directory convention ignores others).
std::optional<std::string> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') {
        return std::nullopt;
    }
    return std::string(value);
}

std::string HomeDirectory() {
    if (auto home = AbsoluteFromEnvironment("HOME")) {
        return *home;
    }
    // sysconf answers -1 when the system states no limit, hence the fixed size for that case.
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives result 0 with a null `found`, so both are checked. pw_dir
    // points into `buffer`; the returned string copies it before the buffer is freed.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    throw Runtime::IoError("Could not find the home directory: HOME is not set and the user has no home entry.");
}

// The folder under the base directory named by `variable`, or under `fallback` below the home directory.
std::string UserFolder(const char* variable, const char* fallback) {
    // The home directory is looked up only when the variable gives no base, so a run with the
    // variable set works even without a home.
    const std::optional<std::string> base = AbsoluteFromEnvironment(variable);
    return Path::Combine(base ? *base : Path::Combine(HomeDirectory(), fallback), kApplicationFolder);
}

std::string ExecutableDirectory() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // An empty result skips the upward walk in SearchContentRoot, leaving the working directory's
    // folder.
    return error ? std::string() : executable.parent_path().native();
}

std::string SearchContentRoot() {
    std::filesystem::path directory = ExecutableDirectory();
    while (!directory.empty()) {
        const std::filesystem::path candidate = directory / "assets";
        if (Directory::Exists(candidate.native())) {
            return candidate.native();
        }
        // The parent of "/" is "/" again, so the walk must stop here or it would never end. From
        // "/a/bin" it tries "/a/bin/assets", "/a/assets" and "/assets".
        if (directory == directory.root_path()) {
            break;
        }
        directory = directory.parent_path();
    }
    return Absolute("assets");
}

// Resolves a writable folder once, creating it; a failed creation is not remembered.
std::string Writable(std::optional<std::string>& slot, std::string path) {
    if (!slot) {
        // Creation comes before the assignment: if it throws, the slot stays empty and the next
        // call tries again.
        Directory::CreateDirectory(path);
        slot = std::move(path);
    }
    return *slot;
}

} // namespace

std::string Paths::persistentDataPath() {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    // Writable's path argument is evaluated before the call, so without this early return each
    // call would look up the environment and perhaps the home directory again.
    if (state.persistent) {
        return *state.persistent;
    }
    return Writable(state.persistent,
                    state.dataDirectory ? *state.dataDirectory : UserFolder("XDG_DATA_HOME", ".local/share"));
}

std::string Paths::temporaryCachePath() {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    if (state.cache) {
        return *state.cache;
    }
    return Writable(state.cache, state.dataDirectory ? Path::Combine(*state.dataDirectory, "cache")
                                                     : UserFolder("XDG_CACHE_HOME", ".cache"));
}

std::string Paths::dataPath() {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    if (!state.data) {
        state.data = state.contentRoot ? *state.contentRoot : SearchContentRoot();
    }
    return *state.data;
}

std::string Paths::streamingAssetsPath() {
    // Takes no lock itself, because dataPath locks the same non-recursive mutex.
    return Path::Combine(dataPath(), "StreamingAssets");
}

void Paths::SetDataDirectory(const std::string& path) {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    state.dataDirectory = path.empty() ? std::nullopt : std::optional<std::string>(Absolute(path));
    // Both results depend on the data directory, as an overridden cache lies inside it.
    state.persistent.reset();
    state.cache.reset();
}

void Paths::SetContentRoot(const std::string& path) {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    state.contentRoot = path.empty() ? std::nullopt : std::optional<std::string>(Absolute(path));
    state.data.reset();
}

void Paths::Reset() {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    state.dataDirectory.reset();
    state.contentRoot.reset();
    state.persistent.reset();
    state.cache.reset();
    state.data.reset();
}

} // namespace Engine
