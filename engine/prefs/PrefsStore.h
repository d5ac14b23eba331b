#pragma once
// One set of stored settings: the values in memory, the changes not yet committed, and (for a store opened on a
// file) the database they are committed to. PlayerPrefs is the static front end over the current store.
//
// Reads and writes work on memory only. Save commits every change since the last commit in one transaction
// (nothing happens when nothing changed); the engine calls it at the end of each frame with changes and on
// pause and quit, so a crash loses at most the current frame. A store dropped without Save forgets its unsaved
// changes.
//
// A file that is not a readable settings database, and another program's database found at the path (see
// PrefsDatabase for how a store is recognised), is moved aside (renamed "<name>.corrupt-<UTC time>") and the
// store starts empty; a file that cannot be opened at all is left alone and the store keeps its settings
// in memory only. Both are reported in the engine log, and neither stops the game. A failed commit is logged
// (once until a commit succeeds again), the changes stay pending and the next Save tries again.
//
// A full disk: a store found on a disk without space is read as it stands (its progress stays visible), the log
// says in plain words that the disk is full and that play is kept, and every Save tries to open the file for
// writing until there is space; the first one that can commits every change since the start. A commit that fails
// for space is said so too, and a later one that fits the disk succeeds (see PrefsDatabase).
//
// Thread: the main thread only: the main-thread dispatcher's thread while one exists, otherwise the thread that
// made the store. Debug builds throw Runtime::InvalidOperationError on any other.

#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsValue.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>

namespace Engine {

class PrefsStore {
public:
    // Opens the database file at `path`, creating it when missing; never throws for a bad or missing file.
    static std::shared_ptr<PrefsStore> OpenFile(const std::string& path);
    // A store that keeps everything in memory (tests, and the fallback when no file can be used).
    static std::shared_ptr<PrefsStore> InMemory();

    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;
    ~PrefsStore();

    // Each getter gives `defaultValue` when the key is missing or holds a value of another kind; the latter is
    // logged as a warning naming the key and both kinds, once per key for the store's life.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0F) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Each setter replaces whatever the key held, of any kind.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits the changes since the last commit. Failures are logged, not thrown.
    void Save();

    bool HasUnsavedChanges() const;
    // Whether the settings reach a file (false for in-memory stores, after the file could not be used, and while
    // a store read on a full disk waits for space).
    bool IsPersistent() const noexcept { return database_ != nullptr; }
    // The database file ("" for in-memory stores).
    const std::string& FilePath() const noexcept { return path_; }

private:
    PrefsStore(std::string path, std::unique_ptr<PrefsDatabase> database, PrefsValues values);
    void CheckThread() const;
    // The key's value when it holds a T; none when missing or of another kind (the latter logged once per key).
    template <class T> const T* Find(std::string_view key) const;
    void Set(std::string_view key, PrefsValue value);
    // Opens the file for writing once the disk has space again; false while it still has none.
    bool ReopenAfterSpace();

    std::string path_;
    std::unique_ptr<PrefsDatabase> database_;
    PrefsValues values_;
    PrefsDatabase::Changes pending_;
    bool clearPending_ = false;
    bool saveFailing_ = false;
    bool waitingForSpace_ = false; // opened on a full disk: read, not yet writable
    std::thread::id owner_;
    // The keys whose kind mix-up has been logged.
    mutable std::set<std::string, std::less<>> kindWarned_;
};

} // namespace Engine
