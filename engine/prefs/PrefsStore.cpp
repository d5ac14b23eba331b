#include "engine/prefs/PrefsStore.h"

#include "engine/core/Debug.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/files/File.h"
#include "runtime/Errors.h"

#include <fmt/format.h>

#include <bit>
#include <cstdint>
#include <ctime>

namespace Engine {

namespace {

// Two values are the same setting when they have the same kind and, for floats, the same bits (so that NaN
// equals itself and 0 differs from -0).
bool SameValue(const PrefsValue& a, const PrefsValue& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const float* x = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    const std::size_t size = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return std::string(text, size);
}

// Renames the damaged file (and its write-ahead log, which belongs to it) to a free "<path>.corrupt-<time>"
// name and removes the shared-memory index. Gives the new name.
std::string MoveAside(const std::string& path) {
    const std::string stamp = UtcStamp();
    std::string aside = fmt::format("{}.corrupt-{}", path, stamp);
    for (int n = 2; File::Exists(aside) || File::Exists(aside + "-wal"); ++n) {
        aside = fmt::format("{}.corrupt-{}-{}", path, stamp, n);
    }
    File::Move(path, aside);
    if (File::Exists(path + "-wal")) {
        File::Move(path + "-wal", aside + "-wal");
    }
    File::Delete(path + "-shm");
    return aside;
}

} // namespace

std::shared_ptr<PrefsStore> PrefsStore::OpenFile(const std::string& path) {
    PrefsDatabase::OpenResult opened = PrefsDatabase::Open(path);
    if (opened.status == PrefsDatabase::OpenStatus::Corrupt || opened.status == PrefsDatabase::OpenStatus::Foreign) {
        const std::string what = opened.status == PrefsDatabase::OpenStatus::Corrupt
                                     ? fmt::format("The stored settings in '{}' could not be read", path)
                                     : fmt::format("The file at the stored settings' path '{}' is not a settings "
                                                   "store of this game",
                                                   path);
        std::string aside;
        try {
            aside = MoveAside(path);
        } catch (const Runtime::Error& error) {
            Debug::LogError(fmt::format("{} ({}) and could not be moved aside ({}); the settings start empty and "
                                        "are kept in memory only.",
                                        what, opened.problem, error.what()));
            return InMemory();
        }
        Debug::LogError(fmt::format("{} ({}); the file was moved to '{}' and the settings start empty.", what,
                                    opened.problem, aside));
        opened = PrefsDatabase::Open(path);
    }
    if (opened.status == PrefsDatabase::OpenStatus::OutOfSpace) {
        Debug::LogError(fmt::format("The disk is full, so the stored settings in '{}' cannot be saved now ({}). "
                                    "They were read, and play goes on: everything is kept and saved as soon as "
                                    "there is space on the disk again.",
                                    path, opened.problem));
        auto store = std::shared_ptr<PrefsStore>(new PrefsStore(path, nullptr, std::move(opened.values)));
        store->waitingForSpace_ = true;
        return store;
    }
    if (opened.status != PrefsDatabase::OpenStatus::Opened) {
        Debug::LogError(fmt::format("The stored settings in '{}' could not be opened ({}); the settings start empty "
                                    "and are kept in memory only.",
                                    path, opened.problem));
        return InMemory();
    }
    if (opened.skippedRows > 0) {
        Debug::LogWarning(fmt::format("{} stored settings in '{}' held values of no known kind and were ignored.",
                                      opened.skippedRows, path));
    }
    return std::shared_ptr<PrefsStore>(new PrefsStore(path, std::move(opened.database), std::move(opened.values)));
}

std::shared_ptr<PrefsStore> PrefsStore::InMemory() {
    return std::shared_ptr<PrefsStore>(new PrefsStore({}, nullptr, {}));
}

PrefsStore::PrefsStore(std::string path, std::unique_ptr<PrefsDatabase> database, PrefsValues values)
    : path_(std::move(path)), database_(std::move(database)), values_(std::move(values)),
      owner_(std::this_thread::get_id()) {}

PrefsStore::~PrefsStore() = default;

void PrefsStore::CheckThread() const {
#ifndef NDEBUG
    // The engine's main thread is the dispatcher's; before the engine runs (start-up, tests without a loop) it
    // is the thread that made the store.
    const MainThreadDispatcher* dispatcher = MainThreadDispatcher::Instance();
    const bool onMainThread = dispatcher != nullptr ? dispatcher->IsMainThread() : std::this_thread::get_id() == owner_;
    if (!onMainThread) {
        throw Runtime::InvalidOperationError("Stored settings may only be used on the main thread.");
    }
#endif
}

namespace {

// "an int", "a float", "a string": the kind a setting holds, for the log.
const char* KindName(std::size_t index) {
    static constexpr const char* kNames[] = {"an int", "a float", "a string"};
    return index < std::size(kNames) ? kNames[index] : "an unknown value";
}

} // namespace

template <class T> const T* PrefsStore::Find(std::string_view key) const {
    CheckThread();
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return nullptr;
    }
    const T* value = std::get_if<T>(&it->second);
    if (value == nullptr && kindWarned_.insert(it->first).second) {
        // A value of another kind reads as the default, and a later save of the default would replace it: said
        // once per key, so the mix-up shows in the log before the value is lost.
        Debug::LogWarning(fmt::format("The stored setting '{}' holds {}, not {}: the default is read instead.",
                                      it->first, KindName(it->second.index()),
                                      KindName(PrefsValue(std::in_place_type<T>).index())));
    }
    return value;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value != nullptr ? *value : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value != nullptr ? *value : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

void PrefsStore::SetInt(std::string_view key, int value) {
    Set(key, PrefsValue(value));
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    Set(key, PrefsValue(value));
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, PrefsValue(std::string(value)));
}

void PrefsStore::Set(std::string_view key, PrefsValue value) {
    CheckThread();
    const auto it = values_.find(key);
    if (it != values_.end() && SameValue(it->second, value)) {
        return;
    }
    pending_.insert_or_assign(std::string(key), value);
    if (it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

bool PrefsStore::HasKey(std::string_view key) const {
    CheckThread();
    return values_.find(key) != values_.end();
}

void PrefsStore::DeleteKey(std::string_view key) {
    CheckThread();
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return;
    }
    values_.erase(it);
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

void PrefsStore::DeleteAll() {
    CheckThread();
    // Always a change: rows this build could not read are not in memory but are deleted too.
    values_.clear();
    pending_.clear();
    clearPending_ = true;
}

bool PrefsStore::HasUnsavedChanges() const {
    CheckThread();
    return clearPending_ || !pending_.empty();
}

void PrefsStore::Save() {
    CheckThread();
    if (!clearPending_ && pending_.empty()) {
        return;
    }
    if (waitingForSpace_ && !ReopenAfterSpace()) {
        return; // still no space: the changes stay pending
    }
    if (database_ != nullptr) {
        try {
            database_->Commit(clearPending_, pending_);
        } catch (const PrefsDatabase::OutOfSpaceError& error) {
            if (!saveFailing_) {
                saveFailing_ = true;
                Debug::LogError(fmt::format("{} The disk is full: play goes on, everything is kept and saved as "
                                            "soon as there is space on the disk again.",
                                            error.what()));
            }
            return;
        } catch (const Runtime::IoError& error) {
            if (!saveFailing_) {
                saveFailing_ = true;
                Debug::LogError(fmt::format("{} The changes are kept and saving is tried again.", error.what()));
            }
            return;
        }
    }
    if (saveFailing_) {
        Debug::Log(fmt::format("The stored settings are saved to '{}' again.", path_));
    }
    saveFailing_ = false;
    pending_.clear();
    clearPending_ = false;
}

bool PrefsStore::ReopenAfterSpace() {
    PrefsDatabase::OpenResult opened = PrefsDatabase::Open(path_);
    if (opened.status == PrefsDatabase::OpenStatus::OutOfSpace) {
        return false;
    }
    waitingForSpace_ = false;
    if (opened.status != PrefsDatabase::OpenStatus::Opened) {
        // The file went bad meanwhile: the settings stay in memory, as for any file that cannot be used.
        Debug::LogError(fmt::format("The stored settings in '{}' could not be opened once there was space ({}); they "
                                    "are kept in memory only.",
                                    path_, opened.problem));
        return true;
    }
    // The values in memory are the file's as read at the start plus every change since, which are pending: the
    // commit that follows makes the file hold them.
    database_ = std::move(opened.database);
    saveFailing_ = true; // so that the successful commit says that saving works again
    return true;
}

} // namespace Engine
