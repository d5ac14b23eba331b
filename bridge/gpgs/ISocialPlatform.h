/*
 * Lets callers work with a social platform through abstract types alone. Loads and reports return
 * nothing and hand their outcome to a delegate, while localUser, the Create calls and GetLoading
 * answer directly. List answers use Array, whose absent value means a failed load, so a receiver
 * has to test it before reading the list.
 */
#pragma once
// ISocialPlatform: a social platform (see IUserProfile.h): its signed-in player, users, achievements and
// leaderboards, loaded and reported with callbacks, and the platform's own screens for them.
//
// Thread safety: as the implementation says.

#include "bridge/gpgs/IAchievement.h"
#include "bridge/gpgs/IAchievementDescription.h"
#include "bridge/gpgs/ILeaderboard.h"
#include "bridge/gpgs/ILocalUser.h"
#include "bridge/gpgs/IScore.h"
#include "bridge/gpgs/IUserProfile.h"
#include "runtime/Delegate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SocialPlatforms {

class ISocialPlatform {
public:
    // None stands for an absent array (a load that failed).
    template <class T> using Array = std::optional<std::vector<std::shared_ptr<T>>>;
    using BoolCallback = Runtime::Delegate<void(bool success)>;
    using UsersCallback = Runtime::Delegate<void(Array<IUserProfile> users)>;
    using AchievementDescriptionsCallback = Runtime::Delegate<void(Array<IAchievementDescription> descriptions)>;
    using AchievementsCallback = Runtime::Delegate<void(Array<IAchievement> achievements)>;
    using ScoresCallback = Runtime::Delegate<void(Array<IScore> scores)>;

    // Virtual so that deleting through this interface runs the implementation's destructor.
    virtual ~ISocialPlatform() = default;

    virtual std::shared_ptr<ILocalUser> localUser() = 0;
    virtual std::shared_ptr<IAchievement> CreateAchievement() = 0;
    // progress is on a percent scale: an unlocked standard achievement in QxAchievementGPGS
    // carries 100.0, not 1.0.
    virtual void ReportProgress(const std::string& achievementID, double progress, BoolCallback callback) = 0;
    virtual void LoadAchievementDescriptions(AchievementDescriptionsCallback callback) = 0;
    virtual void LoadAchievements(AchievementsCallback callback) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual std::shared_ptr<ILeaderboard> CreateLeaderboard() = 0;
    virtual void ReportScore(std::int64_t score, const std::string& board, BoolCallback callback) = 0;
    virtual void LoadScores(const std::string& leaderboardID, ScoresCallback callback) = 0;
    // The callback carries only success, so the loaded scores are to be read from the board
    // itself, unlike the overload above, which delivers them.
    virtual void LoadScores(const std::shared_ptr<ILeaderboard>& board, BoolCallback callback) = 0;
    virtual bool GetLoading(const std::shared_ptr<ILeaderboard>& board) = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIDs, UsersCallback callback) = 0;
    // The two sign-in overloads differ in the callback type; QxLocalUserGPGS carries out the bool
    // form and throws NotImplementedError for the one with a message.
    virtual void Authenticate(const std::shared_ptr<ILocalUser>& user, ILocalUser::AuthenticateCallback callback) = 0;
    virtual void Authenticate(const std::shared_ptr<ILocalUser>& user,
                              ILocalUser::AuthenticateMessageCallback callback) = 0;
    virtual void LoadFriends(const std::shared_ptr<ILocalUser>& user, BoolCallback callback) = 0;
};

} // namespace SocialPlatforms
