/*
 * Keeps one process-wide settings store and forwards the static reads, writes, deletes and Save to
 * it. Those calls go through Store(), which opens a store when none is held, while SetStore and
 * Flush work on the held pointer directly and so open nothing. RegisterHooks ties Flush to the
 * loop, so changes get committed without an explicit Save.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Debug.h"
#include "engine/core/Loop.h"
#include "engine/files/Path.h"
#include "engine/files/Paths.h"
#include "runtime/Errors.h"

#include <fmt/format.h>

namespace Engine {

namespace {

// Returned by reference so that callers can replace the pointer itself; it is null until a store
// is opened or set.
std::shared_ptr<PrefsStore>& Current() {
    static std::shared_ptr<PrefsStore> store;
    return store;
}

std::shared_ptr<PrefsStore> OpenDefault() {
    std::string folder;
    try {
        folder = Paths::persistentDataPath();
    } catch (const Runtime::IoError& error) {
        // Only the folder lookup is covered by this catch; an exception from OpenFile below would
        // reach the caller of Store().
        Debug::LogError(fmt::format("{} The stored settings start empty and are kept in memory only.", error.what()));
        return PrefsStore::InMemory();
    }
    return PrefsStore::OpenFile(Path::Combine(folder, PlayerPrefs::kFileName));
}

} // namespace

PrefsStore& PlayerPrefs::Store() {
    std::shared_ptr<PrefsStore>& store = Current();
    if (!store) {
        store = OpenDefault();
    }
    // The reference stays valid only while something owns the store: after SetStore, that is
    // whoever keeps the returned pointer.
    return *store;
}

std::shared_ptr<PrefsStore> PlayerPrefs::SetStore(std::shared_ptr<PrefsStore> store) {
    std::shared_ptr<PrefsStore> previous = std::move(Current());
    Current() = std::move(store);
    return previous;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}

void PlayerPrefs::Save() {
    Store().Save();
}

void PlayerPrefs::Flush() {
    // The null test must come first, since HasUnsavedChanges is called through the pointer.
    if (const std::shared_ptr<PrefsStore>& store = Current(); store && store->HasUnsavedChanges()) {
        store->Save();
    }
}

void PlayerPrefs::RegisterHooks(Loop& loop) {
    loop.AddHook(FramePhase::SettingsFlush, "PlayerPrefs.Flush", &PlayerPrefs::Flush);
    loop.AddApplicationHook(ApplicationEvent::Pause, "PlayerPrefs.Flush", [](bool paused) {
        if (paused) {
            Flush();
        }
    });
    loop.AddApplicationHook(ApplicationEvent::Quit, "PlayerPrefs.Flush", [](bool /*quitting*/) { Flush(); });
}

} // namespace Engine
