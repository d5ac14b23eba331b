#pragma once
// GpgsAccount: the Google Play Games account that the plug-in's three game-services classes share on the
// desktop (QxSocialGPGSPlugin, QxLocalUserGPGSPlugin, QxSavedGamesGPGSPlugin): whether a player is signed in,
// the player, the granted permissions, the submitted scores, the unlocked achievements and the saved progress,
// kept in the JSON file "gpgs_account.json" of the data folder (Engine::Paths::persistentDataPath), so a player
// who signed in, the scores, the achievements and the saved progress are there again after a restart. The file
// is read on first use (and again after Reset, from the data folder of that moment) and written whole
// (AtomicFile) after every change; a file that cannot be read is moved aside to "gpgs_account.json.damaged" with a
// warning, and the account starts empty; so is a file above MaxFileBytes, refused before it is read. A number
// that is not an integer in its field's range (a permission in 32 bits, a score, time or unlock time in 64) is
// logged as an error of that field and ignored, and the rest of the account is kept. It writes the JSON texts the
// plug-in sends: a player object ("id", "name", "displayName", "title", "iconImageUri", "hiResImageUri"), score objects
// ("score", "timestampMillis", "displayScore", "playerId", "rank") and achievement objects ("id", "name",
// "description", "xpValue", "state", "type", "lastUpdatedTimestamp", "currentSteps", "totalSteps", "revealedImageUri",
// "unlockedImageUri").
//
// Script hooks: SetSignInAnswer (whether the next sign-ins succeed; true by default); SetPlayerJson (the text the
// player query answers while signed in, in place of the account's player; none restores it).
//
// Thread safety: any thread.

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace Platform::Java::Tarnkit {

class GpgsAccount {
public:
    // The account the three classes share.
    static GpgsAccount& Shared();

    // Signs in when sign-ins succeed; whether it did.
    bool SignIn();
    void SignOut();
    bool SignedIn() const;
    void SetSignInAnswer(bool succeeds);
    void SetPlayerJson(std::optional<std::string> text);

    void SetWebClientId(std::optional<std::string> id);
    // A server authorisation code while signed in with a web client id; none otherwise.
    std::optional<std::string> ServerAuthCode() const;

    bool HasPermission(std::int32_t permission) const;
    void Grant(std::int32_t permission);

    // The player's JSON, none while signed out.
    std::optional<std::string> PlayerJson() const;
    // Keeps the player's best score on the leaderboard (signed in only); whether it was taken.
    bool SubmitScore(std::int64_t score, const std::string& leaderboard);
    // A single score object for the current player (type 0; an empty text when there is none), an array for the
    // others; up to `rows` entries.
    std::string ScoresJson(const std::string& leaderboard, std::int32_t type, std::int32_t rows) const;
    // Unlocks the achievement (signed in only); whether it was taken.
    bool Unlock(const std::string& achievement);
    std::string AchievementsJson() const;

    void SaveProgress(std::string progressJson);
    std::optional<std::string> Progress() const;
    void DeleteProgress();

    // Forgets everything in memory (not the file): the next use reads the file of the data folder then (tests).
    void Reset();

    static constexpr const char* FileName = "gpgs_account.json";
    // A larger file is not read (and counts as damaged): the account this code writes stays far below it.
    static constexpr std::size_t MaxFileBytes = std::size_t{1} << 20U;

private:
    // Under the lock: reads the file once (the state is a cache of the file, so even reads may fill it); writes
    // it after a change.
    void LoadLocked() const;
    void StoreLocked() const;

    mutable std::mutex mutex_;
    mutable bool loaded_ = false;
    mutable bool signedIn_ = false;
    bool signInSucceeds_ = true;
    std::optional<std::string> playerJson_;
    std::optional<std::string> webClientId_;
    mutable std::set<std::int32_t> permissions_;
    mutable std::map<std::string, std::pair<std::int64_t, std::int64_t>> bestScores_; // score, time in ms
    mutable std::map<std::string, std::int64_t> unlocked_;                            // time in ms
    mutable std::optional<std::string> progress_;
};

} // namespace Platform::Java::Tarnkit
