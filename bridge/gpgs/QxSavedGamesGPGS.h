#pragma once
// QxSavedGamesGPGS: a key-value store of game progress kept in the game-services saved games: values are set and
// read in a local map, and the whole map travels as one JSON object (the in-house JSON library) to and from the
// plug-in's class com.tarnkit.QxSocialGPGS.QxSavedGamesGPGS, whose handle is made once and called directly. It
// needs a signed-in player who granted the DriveAppFolder and GamesLite permissions (IsAuthenticated).
//
// Initialize: "QxSavedGamesGPGSInit"; with a signed-in player it logs "QxSavedGamesGPGS Initialized", registers
// the saved and loaded proxies ("QxSavedGamesGPGSSetCallbacks", shapes bool and string, at once on the plug-in's
// thread) and loads; without one it logs "Try Authenticate for Initialize QxSavedGamesGPGS" and signs in, and a
// successful sign-in initializes again (a failed one leaves the store as it was, without an event).
//
// The map is never lost to the cloud copy, nor the cloud copy to an empty map:
//   - Every local change (a set, DeleteKey, DeleteAll) is kept as pending until a save that included it succeeds.
//   - A load answer that reads as a JSON object becomes the map with the pending changes laid over it, so values
//     set before the first load answers, or since the last successful save, stay. OnProgressLoad(true) is raised
//     and only then is the store marked loaded (the handlers still see IsLoaded false).
//   - A null or empty answer is the plug-in's "nothing saved yet": a successful load of an empty saved game (the
//     pending changes laid over nothing), like "{}".
//   - A load answer that is not a JSON object leaves the map as it is, marks the store not loaded and raises
//     OnProgressLoad(false).
//   - Save uploads only a loaded store: after a failed or empty load, or before the first load answers, nothing
//     is uploaded over the cloud copy unless the caller says so (Save(true)). A save refused for that reason is
//     remembered, and made once the next load succeeds.
//   - A failed save keeps the map and its pending changes, marks the store not loaded and loads again (the
//     changes are laid over what comes back), then raises OnProgressSaved(false). A successful save drops the
//     pending changes it carried and raises OnProgressSaved(true).
// Saving, loading and deleting the cloud copy do nothing unless IsAuthenticated (initialized, and both
// permissions, asked in that order and only as far as needed). DeleteGameProgress leaves the local map alone.
//
// Getters: a missing key gives the default. A stored number, bool or date converts to the asked type (whole
// numbers read back from JSON become int, float, double or bool; a real becomes an int rounded to even when it
// fits; a number or bool becomes its invariant text for a string); a value that does not convert gives the
// default. GetString and GetDateTime without a default give "" and the minimum date.
//
// The log never holds the saved game: "Save GameProgress", "JSONGameProgressLoaded" and the other lines give
// sizes, not contents.
//
// Thread safety: any thread. The answers and the sign-in handler run on the plug-in's thread; the map, the flags
// and the pending changes are kept under one lock, and Save serialises a copy taken under it. The events are
// raised on the plug-in's thread (handlers that touch scene objects hand their work to the main thread) and
// their handler lists are replaced whole, so subscribing is safe from any thread.

#include "framework/data/vantry/Value.h"
#include "runtime/ConcurrentEvent.h"
#include "runtime/DateTime.h"
#include "runtime/Delegate.h"
#include "runtime/TypeInfo.h"

#include <map>
#include <optional>
#include <string>

class QxSavedGamesGPGS final {
public:
    static constexpr const char* METHOD_INIT = "QxSavedGamesGPGSInit";
    static constexpr const char* METHOD_SET_CALLBACKS = "QxSavedGamesGPGSSetCallbacks";
    static constexpr const char* METHOD_LOAD_GAME_PROGRESS = "QxSavedGamesGPGSLoadGameProgress";
    static constexpr const char* METHOD_SAVE_GAME_PROGRESS = "QxSavedGamesGPGSSaveGameProgress";
    static constexpr const char* METHOD_DELETE_GAME_PROGRESS = "QxSavedGamesGPGSDeleteGameProgress";
    static inline const std::string DEFAULT_STRING_VALUE;
    static constexpr Runtime::DateTime DEFAULT_DATETIME_VALUE = Runtime::DateTime::MinValue;

    using ProgressHandler = Runtime::Delegate<void(bool success)>;

    QxSavedGamesGPGS() = delete;

    static void Initialize();
    static bool IsAuthenticated();
    static bool IsLoaded();

    static void SetBool(const std::string& key, bool value, bool saveServerImmediately);
    static void SetFloat(const std::string& key, float value, bool saveServerImmediately);
    static void SetDouble(const std::string& key, double value, bool saveServerImmediately);
    static void SetInt(const std::string& key, int value, bool saveServerImmediately);
    static void SetDateTime(const std::string& key, Runtime::DateTime value, bool saveServerImmediately);
    static void SetString(const std::string& key, const std::string& value, bool saveServerImmediately);
    static void SetValue(const std::string& key, Vantry::Value value, bool saveServerImmediately);

    static bool GetBool(const std::string& key, bool defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static double GetDouble(const std::string& key, double defaultValue);
    static int GetInt(const std::string& key, int defaultValue);
    static Runtime::DateTime GetDateTime(const std::string& key);
    static Runtime::DateTime GetDateTime(const std::string& key, Runtime::DateTime defaultValue);
    static std::string GetString(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    template <class T> static T GetValue(const std::string& key, T defaultValue);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Uploads the map (see the header); overwriteCloudCopy uploads it even when no load has succeeded.
    static void Save(bool overwriteCloudCopy = false);
    static void LoadGameProgress();
    static void DeleteGameProgress();

    static void AddOnProgressLoad(const ProgressHandler& handler);
    static void RemoveOnProgressLoad(const ProgressHandler& handler);
    static void AddOnProgressSaved(const ProgressHandler& handler);
    static void RemoveOnProgressSaved(const ProgressHandler& handler);

    // The plug-in's answers.
    static void GameProgressSaved(bool success);
    static void JSONGameProgressLoaded(const std::optional<std::string>& json);

    // Back to the start: empty, not initialized, no handlers (tests).
    static void ResetForTests();

private:
    static std::optional<Vantry::Value> Find(const std::string& key);
};
BRINDLE_TYPE(QxSavedGamesGPGS, "", "QxSavedGamesGPGS");
