#pragma once
// GpgsAccount: the Google Play Games account that the plug-in's three game-services classes share on the
// desktop (QxSocialGPGSPlugin, QxLocalUserGPGSPlugin, QxSavedGamesGPGSPlugin): whether a player is signed in,
// the player, the granted permissions, the submitted scores, the unlocked achievements and the saved progress,
// all kept in memory for the run. It writes the JSON texts the plug-in sends: a player object ("id", "name",
// "displayName", "title", "iconImageUri", "hiResImageUri"), score objects ("score", "timestampMillis",
// "displayScore", "playerId", "rank") and achievement objects ("id", "name", "description", "xpValue", "state",
// "type", "lastUpdatedTimestamp", "currentSteps", "totalSteps", "revealedImageUri", "unlockedImageUri").
//
// Script hooks: SetSignInAnswer (whether the next sign-ins succeed; true by default).
//
// Thread safety: any thread.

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

    void SetWebClientId(std::optional<std::string> id);
    // A server authorisation code while signed in with a web client id; none otherwise.
    std::optional<std::string> ServerAuthCode() const;

    bool HasPermission(std::int32_t permission) const;
    void Grant(std::int32_t permission);

    // The player's JSON, none while signed out.
    std::optional<std::string> PlayerJson() const;
    // Keeps the player's best score on the leaderboard (signed in only); whether it was taken.
    bool SubmitScore(std::int64_t score, const std::string& leaderboard);
    // A single score object for the current player (type 0), an array for the others; up to `rows` entries.
    std::string ScoresJson(const std::string& leaderboard, std::int32_t type, std::int32_t rows) const;
    // Unlocks the achievement (signed in only); whether it was taken.
    bool Unlock(const std::string& achievement);
    std::string AchievementsJson() const;

    void SaveProgress(std::string progressJson);
    std::optional<std::string> Progress() const;
    void DeleteProgress();

    void Reset();

private:
    mutable std::mutex mutex_;
    bool signedIn_ = false;
    bool signInSucceeds_ = true;
    std::optional<std::string> webClientId_;
    std::set<std::int32_t> permissions_;
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> bestScores_; // score, time in ms
    std::map<std::string, std::int64_t> unlocked_;                            // time in ms
    std::optional<std::string> progress_;
};

} // namespace Platform::Java::Tarnkit
