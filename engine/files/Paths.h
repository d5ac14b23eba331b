#pragma once
// The device folders the game reads and writes, as absolute paths without a trailing '/'.
//
// - persistentDataPath: where data that must survive lives (stored settings, caches of the services, logs):
//   $XDG_DATA_HOME/brindle, or ~/.local/share/brindle when that is unset or not absolute. The application's
//   --data-dir option replaces it (SetDataDirectory).
// - temporaryCachePath: data that may be thrown away: $XDG_CACHE_HOME/brindle, or ~/.cache/brindle. When the data
//   directory is overridden the cache is "<data directory>/cache" instead, so that a run with its own data
//   directory (a test, a second profile) touches nothing of the user's.
// - dataPath: the content root, the game's "assets" folder. Set by the application or a test
//   (SetContentRoot); otherwise the first "assets" folder found walking up from the executable's directory
//   (which finds the repository's folder from the build tree), else "assets" in the working directory.
// - streamingAssetsPath: "<dataPath>/StreamingAssets", the files read by path at run time.
//
// The two writable folders are created, with their parents, on first use; failing that is a Runtime::IoError.
// The content folders are only resolved, never created: they hold the shipped content, and creating a missing
// one would hide a wrong content root (or litter a read-only installation).
//
// Each path is resolved once and then kept until a setter or Reset changes the inputs; a relative path given
// to a setter is made absolute against the working directory at that moment.
//
// Thread: any thread.

#include <string>

namespace Engine {

class Paths {
public:
    static std::string persistentDataPath();
    static std::string temporaryCachePath();
    static std::string dataPath();
    static std::string streamingAssetsPath();

    // Replaces the persistent data folder (and moves the cache under it). An empty path restores the default.
    static void SetDataDirectory(const std::string& path);
    // Sets the content root (the "assets" folder). An empty path restores the search.
    static void SetContentRoot(const std::string& path);
    // Drops both settings and every resolved path (tests).
    static void Reset();
};

} // namespace Engine
