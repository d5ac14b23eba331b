/*
 * Keeps game progress in one process-wide map and reconciles it with the plug-in's saved copy by
 * numbering local changes. Setters and deletes record a pending change under a new version; Save
 * queues the version its copy includes, and GameProgressSaved takes that number off the queue to
 * decide which pending changes are done. JSONGameProgressLoaded rebuilds the map from the answer
 * plus what is still pending. Initialize must succeed first, since the cloud operations check
 * IsAuthenticated. The store's mutex is released before plug-in calls and events, so answers and
 * handlers can enter again.
 */
#include "bridge/gpgs/QxSavedGamesGPGS.h"

#include "bridge/QxAndroidJavaCallback.h"
#include "bridge/gpgs/GpgsJavaClass.h"
#include "bridge/gpgs/QxLocalUserGPGS.h"
#include "bridge/gpgs/QxSocialGPGS.h"
#include "framework/data/vantry/JSONParser.h"
#include "framework/data/vantry/JSONSerializer.h"
#include "framework/runtime/CustomDebug.h"
#include "platform/java/JavaVm.h"
#include "runtime/NumberText.h"

#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <mutex>
#include <utility>

namespace {

using Progress = std::map<std::string, Vantry::Value>;

struct Pending {
    std::optional<Vantry::Value> value; // none: deleted
    std::uint64_t version = 0;
};

// The state behind the static methods, guarded by mutex. The mutex is not recursive, so code
// holding it must not call Save, IsAuthenticated or another method that locks it.
struct Store {
    std::mutex mutex;
    Progress gameProgress;
    bool isInitialize = false;
    bool isLoaded = false;
    // Local changes no successful save has carried yet, each with the version of the change.
    std::map<std::string, Pending> pending;
    // The version of a DeleteAll no successful save has carried yet.
    std::optional<std::uint64_t> pendingClear;
    std::uint64_t version = 0;
    // The versions the saves on their way carried, oldest first (the plug-in answers them in order).
    std::deque<std::uint64_t> savesInFlight;
    // A save was refused because the store was not loaded; it is made after the next good load.
    bool saveRequested = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Recursive because Initialize holds it while calling Authenticate: a sign-in handler run on the
// same thread before that call returns enters Initialize again. It is taken before the store's
// mutex.
std::recursive_mutex& InitializeMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

Runtime::ConcurrentEvent<bool>& OnProgressLoad() {
    static Runtime::ConcurrentEvent<bool> event;
    return event;
}

Runtime::ConcurrentEvent<bool>& OnProgressSaved() {
    static Runtime::ConcurrentEvent<bool> event;
    return event;
}

void CallSavedGames(const char* method, const std::vector<Platform::Java::JavaValue>& arguments) {
    Platform::Java::JavaVm::Current().CallStaticVoid(GpgsJavaClass<QxSavedGamesGPGS>(), method, arguments);
}

// A change of the map: recorded as pending under a new version (under the lock).
void ChangeLocked(Store& store, const std::string& key, std::optional<Vantry::Value> value) {
    // Raised before the change is recorded, so the change's version is above that of any save
    // already in flight and that save's answer cannot drop it.
    ++store.version;
    if (value.has_value()) {
        // Copied here because the same value is moved into pending below; the order of the two
        // steps matters.
        store.gameProgress.insert_or_assign(key, *value);
    } else {
        store.gameProgress.erase(key);
    }
    // Replaces an older pending change of the same key. A deletion is stored too, as an entry
    // without a value, so that a later load can apply it.
    store.pending.insert_or_assign(key, Pending{std::move(value), store.version});
}

// Rounds to a whole number and gives none when the value is not finite or out of range, since
// casting such a double is undefined behaviour. With the default rounding mode halves go to even:
// 2.5 gives 2 and 3.5 gives 4. The range is checked after rounding, so for int 2147483647.4 passes
// and 2147483647.5 does not.
template <class N> std::optional<N> ToInteger(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    const double rounded = std::nearbyint(value);
    if (rounded < static_cast<double>(std::numeric_limits<N>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<N>::max())) {
        return std::nullopt;
    }
    return static_cast<N>(rounded);
}

// The stored value as a number, when it is one (a bool counts as 1 or 0).
std::optional<double> AsNumber(const Vantry::Value& value) {
    // The kind is checked first, which makes each dereference below valid. Text and dates have no
    // number, so a stored "5" read with GetInt gives the caller's default.
    switch (value.Kind()) {
    case Vantry::ValueKind::Bool:
        return *value.Get<bool>() ? 1.0 : 0.0;
    case Vantry::ValueKind::Int32:
        return static_cast<double>(*value.Get<std::int32_t>());
    case Vantry::ValueKind::Int64:
        return static_cast<double>(*value.Get<std::int64_t>());
    case Vantry::ValueKind::Float:
        return static_cast<double>(*value.Get<float>());
    case Vantry::ValueKind::Double:
        return *value.Get<double>();
    default:
        return std::nullopt;
    }
}

// Reads a stored value as T, or gives none, which GetValue turns into the caller's default. The
// exact type is tried first, so a value stored as T comes back unchanged.
template <class T> std::optional<T> Convert(const Vantry::Value& value) {
    if (const T* same = value.Get<T>()) {
        return *same;
    }
    if constexpr (std::is_same_v<T, std::string>) {
        switch (value.Kind()) {
        case Vantry::ValueKind::Bool:
            return std::string(*value.Get<bool>() ? "True" : "False");
        case Vantry::ValueKind::Int32:
            return Runtime::ToString(*value.Get<std::int32_t>());
        case Vantry::ValueKind::Int64:
            return Runtime::ToString(*value.Get<std::int64_t>());
        case Vantry::ValueKind::Float:
            return Runtime::ToString(*value.Get<float>());
        case Vantry::ValueKind::Double:
            return Runtime::ToString(*value.Get<double>());
        case Vantry::ValueKind::DateTime:
            return value.Get<Runtime::DateTime>()->ToString();
        default:
            return std::nullopt;
        }
    } else if constexpr (std::is_same_v<T, Runtime::DateTime>) {
        return std::nullopt;
    } else {
        const std::optional<double> number = AsNumber(value);
        if (!number.has_value()) {
            return std::nullopt;
        }
        if constexpr (std::is_same_v<T, bool>) {
            return *number != 0.0;
        } else if constexpr (std::is_same_v<T, int>) {
            // A 64-bit whole number is checked as an integer, without passing through double.
            // 3000000000 exceeds the int maximum of 2147483647 and gives none.
            if (const std::int64_t* wide = value.Get<std::int64_t>()) {
                if (*wide < std::numeric_limits<int>::min() || *wide > std::numeric_limits<int>::max()) {
                    return std::nullopt;
                }
                return static_cast<int>(*wide);
            }
            return ToInteger<int>(*number);
        } else if constexpr (std::is_same_v<T, float>) {
            // A finite double beyond the float range, such as 1e39, is refused because the cast
            // would be undefined; infinity and NaN go on to the cast.
            if (std::isfinite(*number) && std::fabs(*number) > std::numeric_limits<float>::max()) {
                return std::nullopt;
            }
            return static_cast<float>(*number);
        } else {
            static_assert(std::is_same_v<T, double>, "stored values are bool, int, float, double, date or text");
            return *number;
        }
    }
}

} // namespace

// [SECTION] Start and access

void QxSavedGamesGPGS::Initialize() {
    // Held for the whole call so that two threads cannot both find the store uninitialized and
    // register the callbacks twice.
    const std::lock_guard initializing(InitializeMutex());
    Store& store = TheStore();
    {
        const std::lock_guard lock(store.mutex);
        if (store.isInitialize) {
            return;
        }
    }
    CallSavedGames(METHOD_INIT, {});
    const std::shared_ptr<SocialPlatforms::ILocalUser> user = QxSocialGPGS::Instance()->localUser();
    if (user->authenticated()) {
        CustomDebug::Log("QxSavedGamesGPGS Initialized");
        {
            const std::lock_guard lock(store.mutex);
            // Set before LoadGameProgress below, which goes through IsAuthenticated and would do
            // nothing while the flag is false. The callbacks are registered in between, so the
            // load's answer has a receiver.
            store.isInitialize = true;
        }
        auto saved = QxAndroidJavaCallback::ProxyCallback(Runtime::Delegate<void(bool)>(&GameProgressSaved), -1.0F);
        auto loaded = QxAndroidJavaCallback::ProxyCallback(
            Runtime::Delegate<void(QxJavaString)>([](const QxJavaString& json) { JSONGameProgressLoaded(json); }),
            -1.0F);
        CallSavedGames(METHOD_SET_CALLBACKS, {Platform::Java::JavaProxyRef(std::move(saved)),
                                              Platform::Java::JavaProxyRef(std::move(loaded))});
        LoadGameProgress();
        return;
    }
    CustomDebug::Log("Try Authenticate for Initialize QxSavedGamesGPGS");
    // This pass ends with isInitialize still false, which lets the handler's call run the whole
    // method again. After a failed sign-in a later Initialize can try once more.
    user->Authenticate(SocialPlatforms::ILocalUser::AuthenticateCallback([](bool success) {
        if (success) {
            Initialize();
        }
    }));
}

// Releases the lock before asking for permissions, because HasPermission calls into Java.
// GamesLite is asked only when DriveAppFolder is granted.
bool QxSavedGamesGPGS::IsAuthenticated() {
    {
        Store& store = TheStore();
        const std::lock_guard lock(store.mutex);
        if (!store.isInitialize) {
            return false;
        }
    }
    const std::shared_ptr<QxSocialGPGS> platform = QxSocialGPGS::Instance();
    return platform->HasPermission(QxGooglePermission::DriveAppFolder) &&
           platform->HasPermission(QxGooglePermission::GamesLite);
}

bool QxSavedGamesGPGS::IsLoaded() {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    return store.isLoaded;
}

// [SECTION] Values

void QxSavedGamesGPGS::SetBool(const std::string& key, bool value, bool saveServerImmediately) {
    SetValue(key, Vantry::Value(value), saveServerImmediately);
}

void QxSavedGamesGPGS::SetFloat(const std::string& key, float value, bool saveServerImmediately) {
    SetValue(key, Vantry::Value(value), saveServerImmediately);
}

void QxSavedGamesGPGS::SetDouble(const std::string& key, double value, bool saveServerImmediately) {
    SetValue(key, Vantry::Value(value), saveServerImmediately);
}

void QxSavedGamesGPGS::SetInt(const std::string& key, int value, bool saveServerImmediately) {
    SetValue(key, Vantry::Value(static_cast<std::int32_t>(value)), saveServerImmediately);
}

void QxSavedGamesGPGS::SetDateTime(const std::string& key, Runtime::DateTime value, bool saveServerImmediately) {
    SetValue(key, Vantry::Value(value), saveServerImmediately);
}

void QxSavedGamesGPGS::SetString(const std::string& key, const std::string& value, bool saveServerImmediately) {
    SetValue(key, Vantry::Value(value), saveServerImmediately);
}

// The path shared by the typed setters. With saveServerImmediately false the change waits for the
// next Save, which uploads the whole map, so a batch of sets needs the flag only on its last call.
void QxSavedGamesGPGS::SetValue(const std::string& key, Vantry::Value value, bool saveServerImmediately) {
    {
        Store& store = TheStore();
        const std::lock_guard lock(store.mutex);
        ChangeLocked(store, key, std::move(value));
    }
    if (saveServerImmediately) {
        Save();
    }
}

std::optional<Vantry::Value> QxSavedGamesGPGS::Find(const std::string& key) {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    const auto found = store.gameProgress.find(key);
    if (found == store.gameProgress.end()) {
        return std::nullopt;
    }
    return found->second;
}

template <class T> T QxSavedGamesGPGS::GetValue(const std::string& key, T defaultValue) {
    const std::optional<Vantry::Value> stored = Find(key);
    if (!stored.has_value()) {
        return defaultValue;
    }
    std::optional<T> converted = Convert<T>(*stored);
    return converted.has_value() ? std::move(*converted) : defaultValue;
}

// The template's body is in this file, so other files can link only against the types instantiated
// here. A new type needs a line here and a branch in Convert.
template bool QxSavedGamesGPGS::GetValue<bool>(const std::string&, bool);
template float QxSavedGamesGPGS::GetValue<float>(const std::string&, float);
template double QxSavedGamesGPGS::GetValue<double>(const std::string&, double);
template int QxSavedGamesGPGS::GetValue<int>(const std::string&, int);
template Runtime::DateTime QxSavedGamesGPGS::GetValue<Runtime::DateTime>(const std::string&, Runtime::DateTime);
template std::string QxSavedGamesGPGS::GetValue<std::string>(const std::string&, std::string);

bool QxSavedGamesGPGS::GetBool(const std::string& key, bool defaultValue) {
    return GetValue(key, defaultValue);
}

float QxSavedGamesGPGS::GetFloat(const std::string& key, float defaultValue) {
    return GetValue(key, defaultValue);
}

double QxSavedGamesGPGS::GetDouble(const std::string& key, double defaultValue) {
    return GetValue(key, defaultValue);
}

int QxSavedGamesGPGS::GetInt(const std::string& key, int defaultValue) {
    return GetValue(key, defaultValue);
}

Runtime::DateTime QxSavedGamesGPGS::GetDateTime(const std::string& key) {
    return GetValue(key, DEFAULT_DATETIME_VALUE);
}

Runtime::DateTime QxSavedGamesGPGS::GetDateTime(const std::string& key, Runtime::DateTime defaultValue) {
    return GetValue(key, defaultValue);
}

std::string QxSavedGamesGPGS::GetString(const std::string& key) {
    return GetValue(key, DEFAULT_STRING_VALUE);
}

std::string QxSavedGamesGPGS::GetString(const std::string& key, const std::string& defaultValue) {
    return GetValue(key, defaultValue);
}

bool QxSavedGamesGPGS::HasKey(const std::string& key) {
    return Find(key).has_value();
}

void QxSavedGamesGPGS::DeleteKey(const std::string& key) {
    {
        Store& store = TheStore();
        const std::lock_guard lock(store.mutex);
        if (store.gameProgress.count(key) == 0) {
            return;
        }
        // The erased key stays in pending as a deletion, so a load that answers before the save
        // succeeds does not bring it back.
        ChangeLocked(store, key, std::nullopt);
    }
    Save();
}

void QxSavedGamesGPGS::DeleteAll() {
    {
        Store& store = TheStore();
        const std::lock_guard lock(store.mutex);
        if (store.gameProgress.empty()) {
            return;
        }
        // One version stands for the whole clear, and earlier pending changes are dropped because
        // it overrides them. After set a (version 1), DeleteAll (2) and set b (3), with no save
        // answered yet, a load lays only b over an empty map.
        ++store.version;
        store.gameProgress.clear();
        store.pending.clear();
        store.pendingClear = store.version;
    }
    Save();
}

// [SECTION] The cloud copy

void QxSavedGamesGPGS::Save(bool overwriteCloudCopy) {
    if (!IsAuthenticated()) {
        return;
    }
    Progress copy;
    {
        Store& store = TheStore();
        const std::lock_guard lock(store.mutex);
        if (!store.isLoaded && !overwriteCloudCopy) {
            store.saveRequested = true;
            CustomDebug::Log("Save GameProgress waits: the saved game is not loaded");
            return;
        }
        store.saveRequested = false;
        // The copy and the queued version are taken under one lock, so the version covers exactly
        // the changes the upload contains.
        copy = store.gameProgress;
        store.savesInFlight.push_back(store.version);
    }
    const std::string json = Vantry::JSONSerializer::Serialize(copy);
    CustomDebug::Log("Save GameProgress (" + std::to_string(copy.size()) + " keys, " + std::to_string(json.size()) +
                     " bytes)");
    CallSavedGames(METHOD_SAVE_GAME_PROGRESS, {json});
}

void QxSavedGamesGPGS::LoadGameProgress() {
    if (!IsAuthenticated()) {
        return;
    }
    CustomDebug::Log("Load GameProgress");
    CallSavedGames(METHOD_LOAD_GAME_PROGRESS, {});
}

// Touches neither the map nor the pending changes, so a later Save of a loaded store uploads the
// progress again.
void QxSavedGamesGPGS::DeleteGameProgress() {
    if (!IsAuthenticated()) {
        return;
    }
    CustomDebug::Log("Delete GameProgress");
    CallSavedGames(METHOD_DELETE_GAME_PROGRESS, {});
}

void QxSavedGamesGPGS::JSONGameProgressLoaded(const std::optional<std::string>& json) {
    CustomDebug::Log("JSONGameProgressLoaded (" + std::to_string(json.has_value() ? json->size() : 0) + " bytes)");
    // No text is the plug-in's answer for "nothing saved yet": a successful load of an empty saved game, so a new
    // player's first save is not held back forever. Only a text that is not a JSON object fails the load.
    std::optional<Progress> loaded;
    if (json.has_value() && !json->empty()) {
        loaded = Vantry::JSONParser::Parse<Progress>(*json);
    } else {
        loaded = Progress();
    }
    Store& store = TheStore();
    {
        const std::lock_guard lock(store.mutex);
        // Cleared even when the answer is good, so a plain Save made by a handler of the event
        // below is held back and remembered instead of uploading at once.
        store.isLoaded = false;
        if (loaded.has_value()) {
            // After an unsaved DeleteAll nothing from the cloud copy may come back, so the merge
            // starts from an empty map.
            Progress merged = store.pendingClear.has_value() ? Progress() : std::move(*loaded);
            // Pending changes win over the answer: with coins 5 in the cloud copy and a pending
            // coins 7, the map ends with 7. They stay pending, because merging them does not
            // upload them.
            for (const auto& [key, change] : store.pending) {
                if (change.value.has_value()) {
                    merged.insert_or_assign(key, *change.value);
                } else {
                    merged.erase(key);
                }
            }
            store.gameProgress = std::move(merged);
        }
    }
    OnProgressLoad().Invoke(loaded.has_value());
    if (!loaded.has_value()) {
        return;
    }
    bool saveNow = false;
    {
        const std::lock_guard lock(store.mutex);
        store.isLoaded = true;
        // Read after the handlers have run, so it covers a save they asked for as well as one
        // refused earlier; Save clears it.
        saveNow = store.saveRequested;
    }
    if (saveNow) {
        Save();
    }
}

void QxSavedGamesGPGS::GameProgressSaved(bool success) {
    CustomDebug::Log(std::string("GameProgressSaved ") + (success ? "True" : "False"));
    Store& store = TheStore();
    {
        const std::lock_guard lock(store.mutex);
        std::optional<std::uint64_t> carried;
        // Each answer takes one entry, successful or not, to keep the queue in step with the
        // saves. With an empty queue no pending change is dropped.
        if (!store.savesInFlight.empty()) {
            carried = store.savesInFlight.front();
            store.savesInFlight.pop_front();
        }
        if (success && carried.has_value()) {
            for (auto entry = store.pending.begin(); entry != store.pending.end();) {
                // A change made after the upload was copied has a higher version and stays: when
                // the save carried version 3, a change at 4 waits for the next one. erase returns
                // the following entry, which keeps the loop valid.
                entry = entry->second.version <= *carried ? store.pending.erase(entry) : std::next(entry);
            }
            if (store.pendingClear.has_value() && *store.pendingClear <= *carried) {
                store.pendingClear.reset();
            }
        }
        if (!success) {
            store.isLoaded = false;
        }
    }
    if (!success) {
        // Called after the lock is released, because IsAuthenticated takes it. The reload is
        // requested before the handlers hear of the failure.
        LoadGameProgress();
    }
    OnProgressSaved().Invoke(success);
}

// [SECTION] Events and tests

void QxSavedGamesGPGS::AddOnProgressLoad(const ProgressHandler& handler) {
    OnProgressLoad().Add(handler);
}

void QxSavedGamesGPGS::RemoveOnProgressLoad(const ProgressHandler& handler) {
    OnProgressLoad().Remove(handler);
}

void QxSavedGamesGPGS::AddOnProgressSaved(const ProgressHandler& handler) {
    OnProgressSaved().Add(handler);
}

void QxSavedGamesGPGS::RemoveOnProgressSaved(const ProgressHandler& handler) {
    OnProgressSaved().Remove(handler);
}

// Takes the two mutexes in the same order as Initialize, so they cannot deadlock and a reset waits
// for a running Initialize to finish.
void QxSavedGamesGPGS::ResetForTests() {
    const std::lock_guard initializing(InitializeMutex());
    Store& store = TheStore();
    {
        const std::lock_guard lock(store.mutex);
        store.gameProgress.clear();
        store.isInitialize = false;
        store.isLoaded = false;
        store.pending.clear();
        store.pendingClear.reset();
        store.version = 0;
        store.savesInFlight.clear();
        store.saveRequested = false;
    }
    OnProgressLoad().Clear();
    OnProgressSaved().Clear();
}
