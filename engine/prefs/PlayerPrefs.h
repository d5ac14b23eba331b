#pragma once
// The engine's stored key-value settings: int, float and string values by string key, kept between runs.
//
// Main types: PlayerPrefs (this static front end), PrefsStore (one set of settings, in memory and committed to
// its file), PrefsDatabase (the SQLite file). The settings live in "prefs.sqlite3" in the persistent data
// folder (Paths::persistentDataPath), opened on first use.
//
// Writes change memory at once and reach the file when committed: on Save, at the end of every frame in which
// something changed, and when the application pauses or quits (the engine calls Flush at those points). A
// crash therefore loses at most the current frame's changes. Reading a key stored as another kind gives the
// default (with a warning naming the key, once per key), as does reading a missing key. Floats are stored bit-exact:
// NaN, the infinities and -0 read back as they were written. Keys and strings are any bytes (UTF-8 in practice), the
// empty string included.
//
// A damaged settings file is moved aside and the game starts with empty settings; see PrefsStore.
//
// Tests swap the store (SetStore), usually for PrefsStore::InMemory() or a store on a temporary file.
//
// Thread: the main thread only (debug builds throw Runtime::InvalidOperationError elsewhere).

#include "engine/prefs/PrefsStore.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Loop;

class PlayerPrefs {
public:
    // The settings file's name in the persistent data folder.
    static constexpr std::string_view kFileName = "prefs.sqlite3";

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0F);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Commits every change now.
    static void Save();

    // For the engine's frame end, pause and quit: commits the changes of the current store, if one is open and
    // has any. Never opens the store.
    static void Flush();
    // Registers Flush with the loop: in its SettingsFlush phase, on pause (not on resume) and on quit. The
    // application calls this once for the loop it runs; the hooks go away with the loop.
    static void RegisterHooks(Loop& loop);

    // The current store, opened on first use from the persistent data folder (in memory, with an error logged,
    // when that folder cannot be made).
    static PrefsStore& Store();
    // Makes `store` the current one and gives back the previous one (null when none was open). A null store
    // means: open the default one on next use. The previous store's unsaved changes are not committed.
    static std::shared_ptr<PrefsStore> SetStore(std::shared_ptr<PrefsStore> store);
};

} // namespace Engine
