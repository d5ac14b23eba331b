/*
 * Keeps one player's account in memory, backed by a JSON file, and builds from it the texts for
 * the plug-in. A method that needs stored state takes the lock and calls LoadLocked, which reads
 * the file at the first use; one that changes such state then calls StoreLocked, which writes the
 * whole account again. The sign-in answer, the player text and the web client id live only in
 * memory, so their setters neither load nor store. The two Locked methods rely on the caller
 * holding the mutex, which is not recursive.
 */
#include "platform/java/tarnkit/GpgsAccount.h"

#include "engine/core/Debug.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/File.h"
#include "engine/files/Paths.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "engine/json/JsonWriter.h"
#include "runtime/Errors.h"
#include "runtime/Guid.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Platform::Java::Tarnkit {

namespace {

using Engine::Json::JsonKind;
using Engine::Json::JsonValue;
using Engine::Json::JsonWriter;

constexpr const char* kPlayerId = "desktop-player";

std::int64_t NowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// An object of the members given, in the order given. The texts for the plugins write members in the order of
// their names, as they always have.
JsonValue MakeObject(JsonValue::Object members) {
    return JsonValue(std::move(members));
}

// The rank is fixed at 1 because the account holds a single player. A score of 1500 appears both
// as text in displayScore and as a number in score.
JsonValue ScoreObject(std::int64_t score, std::int64_t when) {
    return MakeObject({{"displayScore", std::to_string(score)},
                       {"playerId", kPlayerId},
                       {"rank", 1},
                       {"score", score},
                       {"timestampMillis", when}});
}

// The member of a stored object; a missing member (or a value that is no object) is a damaged file.
const JsonValue& At(const JsonValue& object, std::string_view name) {
    const JsonValue* member = object.Find(name);
    if (member == nullptr) {
        throw std::invalid_argument("the member \"" + std::string(name) + "\" is missing");
    }
    return *member;
}

// The integer a stored number holds when it is one within [low, high]; none for a fraction, or a number out of
// that range (a double's conversion would be undefined and an unsigned one's would wrap). Anything but a number
// is a damaged file, as before.
template <class Integer> std::optional<Integer> CheckedInteger(const JsonValue& value) {
    if (!value.IsNumber()) {
        throw std::invalid_argument("a number was expected, not " + std::string(value.KindName()));
    }
    constexpr auto low = std::numeric_limits<Integer>::min();
    constexpr auto high = std::numeric_limits<Integer>::max();
    // Widening the limit to the unsigned type loses nothing, as it is positive. For a 32-bit
    // permission, 3000000000 is above 2147483647 and gives none instead of wrapping to a negative
    // number.
    if (value.Kind() == JsonKind::Unsigned) {
        const auto number = value.AsUInt64();
        return number <= static_cast<std::uint64_t>(high) ? std::optional<Integer>(static_cast<Integer>(number))
                                                          : std::nullopt;
    }
    if (value.Kind() == JsonKind::Integer) {
        const auto number = value.AsInt64();
        return number >= low && number <= high ? std::optional<Integer>(static_cast<Integer>(number)) : std::nullopt;
    }
    // A number held as neither integer kind ends here, even when its value is whole.
    return std::nullopt;
}

// Reads one stored integer field; an unusable value is logged as that field's error and gives none, so that the
// rest of the account is kept.
template <class Integer>
std::optional<Integer> ReadField(const JsonValue& value, const std::string& path, const std::string& field) {
    std::optional<Integer> number = CheckedInteger<Integer>(value);
    if (!number) {
        Engine::Debug::LogError("The game-services account " + path + " holds " + JsonWriter::Write(value) + " in " +
                                field + ", which is not an integer from " +
                                std::to_string(std::numeric_limits<Integer>::min()) + " to " +
                                std::to_string(std::numeric_limits<Integer>::max()) + "; the value is ignored");
    }
    return number;
}

std::string AccountPath() {
    return Engine::Paths::persistentDataPath() + "/" + GpgsAccount::FileName;
}

} // namespace

// Damage is handled at two levels: a missing member, or a text where a number belongs, throws and
// drops the whole account, while a number that does not fit is skipped by ReadField and loading
// goes on.
void GpgsAccount::LoadLocked() const {
    if (loaded_) {
        return;
    }
    // Set before reading, so a missing or damaged file is not tried again on every call; only
    // Reset allows another read.
    loaded_ = true;
    const std::string path = AccountPath();
    if (!Engine::File::Exists(path)) {
        return;
    }
    try {
        const JsonValue stored = Engine::Json::JsonReader::Parse(Engine::File::ReadAllText(path, MaxFileBytes));
        signedIn_ = At(stored, "signedIn").AsBool();
        const JsonValue& permissions = At(stored, "permissions");
        if (!permissions.IsArray()) {
            throw std::invalid_argument("the permissions are not an array");
        }
        for (std::size_t i = 0; i < permissions.Size(); ++i) {
            if (const auto permission =
                    ReadField<std::int32_t>(permissions[i], path, "permissions[" + std::to_string(i) + "]")) {
                permissions_.insert(*permission);
            }
        }
        for (const auto& [board, best] : At(stored, "scores").AsObject()) {
            const auto score = ReadField<std::int64_t>(At(best, "score"), path, "scores." + board + ".score");
            const auto when =
                ReadField<std::int64_t>(At(best, "timestampMillis"), path, "scores." + board + ".timestampMillis");
            // A best score needs both numbers: if the score is fine but its time is a fraction,
            // the board is left out and the next submitted score counts as its first.
            if (score && when) {
                bestScores_[board] = {*score, *when};
            }
        }
        for (const auto& [achievement, when] : At(stored, "achievements").AsObject()) {
            if (const auto unlocked = ReadField<std::int64_t>(when, path, "achievements." + achievement)) {
                unlocked_[achievement] = *unlocked;
            }
        }
        if (!At(stored, "progress").IsNull()) {
            progress_ = At(stored, "progress").AsString();
        }
    } catch (const std::exception& error) {
        // The members are filled one by one while reading, so a failure half way leaves some of
        // them set. All are emptied here to keep a partly read account from being used or stored.
        signedIn_ = false;
        permissions_.clear();
        bestScores_.clear();
        unlocked_.clear();
        progress_.reset();
        Engine::Debug::LogWarning("The game-services account " + path + " cannot be read (" + error.what() +
                                  "); it is moved aside and the account starts empty");
        try {
            // The copy from an earlier damaged file goes first, so at most one is kept. If the
            // move fails with an IoError, the account still starts empty and the next store writes
            // to the original path.
            Engine::File::Delete(path + ".damaged");
            Engine::File::Move(path, path + ".damaged");
        } catch (const Runtime::IoError& moveError) {
            Engine::Debug::LogWarning(moveError.what());
        }
    }
}

// Builds the whole document from the members, so LoadLocked must have run before: otherwise the
// stored account would be overwritten with empty members.
void GpgsAccount::StoreLocked() const {
    JsonValue scores = JsonValue::MakeObject();
    for (const auto& [board, best] : bestScores_) {
        scores.Set(board, MakeObject({{"score", best.first}, {"timestampMillis", best.second}}));
    }
    JsonValue permissions = JsonValue::MakeArray();
    for (const std::int32_t permission : permissions_) {
        permissions.Push(permission);
    }
    JsonValue achievements = JsonValue::MakeObject();
    for (const auto& [achievement, when] : unlocked_) {
        achievements.Set(achievement, when);
    }
    // Every member is written even when it is empty, since LoadLocked treats a missing one as
    // damage. Absent progress becomes an empty JsonValue, matching the null check there.
    const JsonValue stored = MakeObject({{"achievements", std::move(achievements)},
                                         {"permissions", std::move(permissions)},
                                         {"progress", progress_.has_value() ? JsonValue(*progress_) : JsonValue()},
                                         {"scores", std::move(scores)},
                                         {"signedIn", signedIn_}});
    try {
        Engine::AtomicFile::Write(AccountPath(), JsonWriter::Write(stored));
    } catch (const Runtime::IoError& error) {
        // The account stays in memory for the run; the next change tries again.
        Engine::Debug::LogWarning(std::string("The game-services account cannot be written: ") + error.what());
    }
}

GpgsAccount& GpgsAccount::Shared() {
    static GpgsAccount account;
    return account;
}

// The result is the state after the call, not the outcome of this attempt: a player already signed
// in gets true even when sign-ins are set to fail.
bool GpgsAccount::SignIn() {
    const std::lock_guard lock(mutex_);
    LoadLocked();
    if (signInSucceeds_ && !signedIn_) {
        signedIn_ = true;
        StoreLocked();
    }
    return signedIn_;
}

void GpgsAccount::SignOut() {
    const std::lock_guard lock(mutex_);
    LoadLocked();
    // A repeated sign-out leaves the file untouched. Scores, achievements, permissions and
    // progress are kept.
    if (signedIn_) {
        signedIn_ = false;
        StoreLocked();
    }
}

bool GpgsAccount::SignedIn() const {
    const std::lock_guard lock(mutex_);
    LoadLocked();
    return signedIn_;
}

void GpgsAccount::SetSignInAnswer(bool succeeds) {
    const std::lock_guard lock(mutex_);
    signInSucceeds_ = succeeds;
}

void GpgsAccount::SetPlayerJson(std::optional<std::string> text) {
    const std::lock_guard lock(mutex_);
    playerJson_ = std::move(text);
}

void GpgsAccount::SetWebClientId(std::optional<std::string> id) {
    const std::lock_guard lock(mutex_);
    webClientId_ = std::move(id);
}

// Each call makes a new code and keeps no record of it: "4/" followed by the 32 hexadecimal digits
// of a Guid without hyphens. An empty client id counts as none.
std::optional<std::string> GpgsAccount::ServerAuthCode() const {
    const std::lock_guard lock(mutex_);
    LoadLocked();
    if (!signedIn_ || !webClientId_.has_value() || webClientId_->empty()) {
        return std::nullopt;
    }
    return "4/" + Runtime::Guid::NewGuid().ToString("N");
}

bool GpgsAccount::HasPermission(std::int32_t permission) const {
    const std::lock_guard lock(mutex_);
    LoadLocked();
    return permissions_.count(permission) != 0;
}

void GpgsAccount::Grant(std::int32_t permission) {
    const std::lock_guard lock(mutex_);
    LoadLocked();
    // The insertion tells whether the permission was new, so granting 7 twice stores it once.
    // Being signed in is not required.
    if (permissions_.insert(permission).second) {
        StoreLocked();
    }
}

std::optional<std::string> GpgsAccount::PlayerJson() const {
    const std::lock_guard lock(mutex_);
    LoadLocked();
    if (!signedIn_) {
        return std::nullopt;
    }
    if (playerJson_.has_value()) {
        return playerJson_;
    }
    return JsonWriter::Write(MakeObject({{"displayName", "Desktop Player"},
                                         {"hiResImageUri", ""},
                                         {"iconImageUri", ""},
                                         {"id", kPlayerId},
                                         {"name", "Desktop Player"},
                                         {"title", ""}}));
}

// Keeps one best score per leaderboard. After 500, a submitted 400 or another 500 changes nothing
// and 700 replaces both score and time, yet all return true: the result says only that a player
// was signed in.
bool GpgsAccount::SubmitScore(std::int64_t score, const std::string& leaderboard) {
    const std::lock_guard lock(mutex_);
    LoadLocked();
    if (!signedIn_) {
        return false;
    }
    // An existing entry is left alone here, so added is true only for a board's first score. It is
    // then reused to mean that something changed and must be stored.
    auto [entry, added] = bestScores_.try_emplace(leaderboard, score, NowMillis());
    if (!added && score > entry->second.first) {
        entry->second = {score, NowMillis()};
        added = true;
    }
    if (added) {
        StoreLocked();
    }
    return true;
}

// At most one entry comes back, as only one player's best is known: with a score stored, 10 rows
// give an array of one, and 0 or fewer an empty array. With no score, type 0 gives an empty text
// and other types an empty array.
std::string GpgsAccount::ScoresJson(const std::string& leaderboard, std::int32_t type, std::int32_t rows) const {
    const std::lock_guard lock(mutex_);
    LoadLocked();
    const auto found = bestScores_.find(leaderboard);
    if (type == 0) {
        return found == bestScores_.end() ? std::string()
                                          : JsonWriter::Write(ScoreObject(found->second.first, found->second.second));
    }
    JsonValue scores = JsonValue::MakeArray();
    if (found != bestScores_.end() && rows > 0) {
        scores.Push(ScoreObject(found->second.first, found->second.second));
    }
    return JsonWriter::Write(scores);
}

bool GpgsAccount::Unlock(const std::string& achievement) {
    const std::lock_guard lock(mutex_);
    LoadLocked();
    if (!signedIn_) {
        return false;
    }
    // A repeated unlock keeps the first time and writes nothing, but still returns true.
    if (unlocked_.try_emplace(achievement, NowMillis()).second) {
        StoreLocked();
    }
    return true;
}

// Entries come in the sorted order of the map's keys. Only the id and the unlock time are known,
// so the id doubles as the name and the other members are blank or zero.
std::string GpgsAccount::AchievementsJson() const {
    const std::lock_guard lock(mutex_);
    LoadLocked();
    JsonValue achievements = JsonValue::MakeArray();
    for (const auto& [id, when] : unlocked_) {
        achievements.Push(MakeObject({{"currentSteps", 0},
                                      {"description", ""},
                                      {"id", id},
                                      {"lastUpdatedTimestamp", when},
                                      {"name", id},
                                      {"revealedImageUri", ""},
                                      {"state", 0},
                                      {"totalSteps", 0},
                                      {"type", 0},
                                      {"unlockedImageUri", ""},
                                      {"xpValue", 0}}));
    }
    return JsonWriter::Write(achievements);
}

// The text replaces the earlier one whole and is stored as a string without being parsed, so it
// need not be valid JSON.
void GpgsAccount::SaveProgress(std::string progressJson) {
    const std::lock_guard lock(mutex_);
    LoadLocked();
    progress_ = std::move(progressJson);
    StoreLocked();
}

std::optional<std::string> GpgsAccount::Progress() const {
    const std::lock_guard lock(mutex_);
    LoadLocked();
    return progress_;
}

void GpgsAccount::DeleteProgress() {
    const std::lock_guard lock(mutex_);
    LoadLocked();
    progress_.reset();
    StoreLocked();
}

// Clearing loaded_ makes the next use read the file again. The other members must be emptied with
// it, because loading adds to the permissions, scores and achievements instead of replacing them.
// Nothing is stored, so a change that could not be written earlier is lost.
void GpgsAccount::Reset() {
    const std::lock_guard lock(mutex_);
    loaded_ = false;
    signedIn_ = false;
    signInSucceeds_ = true;
    playerJson_.reset();
    webClientId_.reset();
    permissions_.clear();
    bestScores_.clear();
    unlocked_.clear();
    progress_.reset();
}

} // namespace Platform::Java::Tarnkit
