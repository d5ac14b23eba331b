#pragma once
// QxSocialGPGS: the game-services platform (SocialPlatforms::ISocialPlatform) over the plug-in's class
// com.tarnkit.QxSocialGPGS.QxSocialGPGS, reached through the gateway (QxAndroidJavaSingletone<QxSocialGPGS>),
// with Google permissions, the server authorisation code and sign-out beside the platform's operations. Nothing in
// the game calls it; a host calls Activate() and then the local player's sign-in (QxLocalUserGPGS).
//
// Activate logs "Activate social for Android", keeps the settings' web client id (none when empty), makes the
// platform the active one (SocialPlatforms::Social) and calls "QxSocialGPGSInit" with the id or a Java null. It
// does not sign in. GetServerAuthCode is "" without a web client id (the plug-in is not asked), else the plug-in's
// answer ("" for a null); the code is a credential, so nothing here ever writes it to the log.
//
// Achievements: ReportProgress unlocks (sends "QxSocialGPGSUnlockAchievement") only at exactly 100; any other
// progress answers false at once and sends nothing. LoadAchievements and LoadAchievementDescriptions send
// "QxSocialGPGSLoadAchievements"; an answer that reads as a list of achievement records becomes one
// QxAchievementGPGS per entry, anything else (null, empty, unreadable) an absent array. Without a callback
// nothing is sent.
// Scores: ReportScore sends "QxSocialGPGSSubmitScore". LoadScores sends "QxSocialGPGSLoadScores" with the type,
// the time scope as the plug-in's time span (LeaderboardConfiguration::ToTimeSpan) and the row count; a null or
// empty answer gives an absent array; otherwise CurrentPlayer reads one score object (a list of one, or an empty
// list when it does not read) and the other types a list of scores (an empty list when it does not read), each a
// QxScoreGPGS with the leaderboard's id. The short form takes the type, scope and rows of LeaderboardConfig.
// LoadUsers, both platform Authenticate forms, LoadFriends and IncrementAchievement do nothing and never call
// back.
//
// Every answer arrives on the plug-in's thread (proxies with time -1) and its callback runs there; a callback that
// touches scene objects hands its work to the main thread. Failures of the native calls go to the caller.
//
// Thread safety: any thread; the configuration and web client id are guarded.

#include "bridge/gpgs/ISocialPlatform.h"
#include "bridge/gpgs/LeaderboardConfiguration.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class QxSocialGPGS final : public SocialPlatforms::ISocialPlatform {
public:
    static constexpr const char* METHOD_INIT = "QxSocialGPGSInit";
    static constexpr const char* METHOD_SUBMIT_SCORE = "QxSocialGPGSSubmitScore";
    static constexpr const char* METHOD_UNLOCK_ACHIEVEMENT = "QxSocialGPGSUnlockAchievement";
    static constexpr const char* METHOD_INCREMENT_ACHIEVEMENT = "QxSocialGPGSIncrementAchievement";
    static constexpr const char* METHOD_LOAD_SCORES = "QxSocialGPGSLoadScores";
    static constexpr const char* METHOD_LOAD_ACHIEVEMENTS = "QxSocialGPGSLoadAchievements";
    static constexpr const char* METHOD_SHOW_ACHIEVEMENTS_UI = "QxSocialGPGSShowAchievementsUI";
    static constexpr const char* METHOD_SHOW_LEADERBOARD_UI = "QxSocialGPGSShowLeaderboardUI";
    static constexpr const char* METHOD_GET_SERVER_AUTH_CODE = "QxSocialGPGSGetServerAuthCode";
    static constexpr const char* METHOD_HAS_PERMISSION = "QxSocialGPGSHasPermission";
    static constexpr const char* METHOD_REQUEST_PERMISSION = "QxSocialGPGSRequestPermission";
    static constexpr const char* METHOD_SIGN_OUT = "QxSocialGPGSSignOut";

    // The one platform, made on first use.
    static std::shared_ptr<QxSocialGPGS> Instance();
    // Main thread (it reads the settings asset).
    static std::shared_ptr<QxSocialGPGS> Activate();

    bool IsRequestAuthCode() const;
    LeaderboardConfiguration LeaderboardConfig() const;
    void SetLeaderboardConfig(LeaderboardConfiguration value);
    std::string GetServerAuthCode() const;
    bool HasPermission(QxGooglePermission permission) const;
    void RequestPermission(QxGooglePermission permission, BoolCallback callback);
    void SignOut();
    void IncrementAchievement(const std::string& achievementID, int steps, const BoolCallback& callback);

    std::shared_ptr<SocialPlatforms::ILocalUser> localUser() override;
    std::shared_ptr<SocialPlatforms::IAchievement> CreateAchievement() override;
    void ReportProgress(const std::string& achievementID, double progress, BoolCallback callback) override;
    void LoadAchievementDescriptions(AchievementDescriptionsCallback callback) override;
    void LoadAchievements(AchievementsCallback callback) override;
    void ShowAchievementsUI() override;
    std::shared_ptr<SocialPlatforms::ILeaderboard> CreateLeaderboard() override;
    void ReportScore(std::int64_t score, const std::string& board, BoolCallback callback) override;
    void LoadScores(const std::string& leaderboardID, ScoresCallback callback) override;
    void LoadScores(const std::string& leaderboardID, QxLeaderboardType leaderboardType,
                    SocialPlatforms::TimeScope timeScope, int rowCount, const ScoresCallback& callback);
    void LoadScores(const std::shared_ptr<SocialPlatforms::ILeaderboard>& board, BoolCallback callback) override;
    bool GetLoading(const std::shared_ptr<SocialPlatforms::ILeaderboard>& board) override;
    void ShowLeaderboardUI() override;
    void LoadUsers(const std::vector<std::string>& userIDs, UsersCallback callback) override;
    void Authenticate(const std::shared_ptr<SocialPlatforms::ILocalUser>& user,
                      SocialPlatforms::ILocalUser::AuthenticateCallback callback) override;
    void Authenticate(const std::shared_ptr<SocialPlatforms::ILocalUser>& user,
                      SocialPlatforms::ILocalUser::AuthenticateMessageCallback callback) override;
    void LoadFriends(const std::shared_ptr<SocialPlatforms::ILocalUser>& user, BoolCallback callback) override;

    // A new platform in place of the one instance, and no active platform (tests).
    static void ResetForTests();

private:
    template <class T, class Callback> void LoadAchievementsAs(Callback callback);

    mutable std::mutex mutex_;
    std::optional<std::string> webClientId;
    LeaderboardConfiguration leaderboardConfig;
};
BRINDLE_TYPE(QxSocialGPGS, "", "QxSocialGPGS");
