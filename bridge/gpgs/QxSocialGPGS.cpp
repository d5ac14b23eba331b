/*
 * Connects the game's social platform interface to the plug-in's Java class by static calls, with
 * one shared instance as the platform. Activate makes that instance the active platform and sends
 * the init call, with a web client id if one is set. Load, report and permission requests hand
 * over a callback proxy; JSON answers are parsed into records and then wrapped as the interface's
 * score and achievement objects. The client id and the leaderboard settings are read and written
 * under mutex_.
 */
#include "bridge/gpgs/QxSocialGPGS.h"

#include "bridge/QxAndroidJavaCallback.h"
#include "bridge/QxAndroidJavaSingletone.h"
#include "bridge/gpgs/QxAchievementGPGS.h"
#include "bridge/gpgs/QxGPGSSettings.h"
#include "bridge/gpgs/QxLeaderboardGPGS.h"
#include "bridge/gpgs/QxLocalUserGPGS.h"
#include "bridge/gpgs/QxNativeAchievement.h"
#include "bridge/gpgs/QxNativeScore.h"
#include "bridge/gpgs/QxScoreGPGS.h"
#include "bridge/gpgs/SharedInstance.h"
#include "bridge/gpgs/Social.h"
#include "framework/data/vantry/JSONParser.h"
#include "framework/runtime/CustomDebug.h"
#include "platform/java/JavaValue.h"

#include <utility>

namespace {

using Gateway = QxAndroidJavaSingletone<QxSocialGPGS>;
using Platform::Java::JavaProxyRef;

// Instance and ResetForTests both go through this holder, so a reset changes what later calls to
// Instance return, while code still holding the old pointer keeps the old object alive.
SharedInstance<QxSocialGPGS>& TheInstance() {
    static SharedInstance<QxSocialGPGS> instance;
    return instance;
}

JavaProxyRef BoolProxy(Runtime::Delegate<void(bool)> callback) {
    return QxAndroidJavaCallback::ProxyCallback(std::move(callback), -1.0F);
}

JavaProxyRef StringProxy(Runtime::Delegate<void(QxJavaString)> callback) {
    return QxAndroidJavaCallback::ProxyCallback(std::move(callback), -1.0F);
}

} // namespace

std::shared_ptr<QxSocialGPGS> QxSocialGPGS::Instance() {
    return TheInstance().GetOrMake();
}

void QxSocialGPGS::ResetForTests() {
    TheInstance().Set(std::make_shared<QxSocialGPGS>());
    SocialPlatforms::Social::SetActive(nullptr);
}

std::shared_ptr<QxSocialGPGS> QxSocialGPGS::Activate() {
    CustomDebug::Log("Activate social for Android");
    std::shared_ptr<QxSocialGPGS> instance = Instance();
    const std::string id = QxGPGSSettings::WebClientId();
    std::optional<std::string> webClientId;
    // An empty setting becomes no value instead of an empty string; IsRequestAuthCode is then
    // false and GetServerAuthCode does not ask Java.
    if (!id.empty()) {
        webClientId = id;
    }
    {
        const std::lock_guard lock(instance->mutex_);
        instance->webClientId = webClientId;
    }
    SocialPlatforms::Social::SetActive(instance);
    Gateway::CallStatic(METHOD_INIT, {Platform::Java::JavaString(webClientId)});
    return instance;
}

bool QxSocialGPGS::IsRequestAuthCode() const {
    const std::lock_guard lock(mutex_);
    return webClientId.has_value();
}

LeaderboardConfiguration QxSocialGPGS::LeaderboardConfig() const {
    const std::lock_guard lock(mutex_);
    return leaderboardConfig;
}

void QxSocialGPGS::SetLeaderboardConfig(LeaderboardConfiguration value) {
    const std::lock_guard lock(mutex_);
    leaderboardConfig = value;
}

// Gives an empty string both when no web client id is set and when the plug-in answers null.
std::string QxSocialGPGS::GetServerAuthCode() const {
    if (!IsRequestAuthCode()) {
        return "";
    }
    return Gateway::CallStatic<std::optional<std::string>>(METHOD_GET_SERVER_AUTH_CODE, {}).value_or("");
}

// Asks the plug-in each time and returns its answer directly, unlike RequestPermission, which
// passes it to a callback.
bool QxSocialGPGS::HasPermission(QxGooglePermission permission) const {
    return Gateway::CallStatic<bool>(METHOD_HAS_PERMISSION, {static_cast<std::int32_t>(permission)});
}

void QxSocialGPGS::RequestPermission(QxGooglePermission permission, BoolCallback callback) {
    Gateway::CallStatic(METHOD_REQUEST_PERMISSION,
                        {static_cast<std::int32_t>(permission), BoolProxy(std::move(callback))});
}

void QxSocialGPGS::SignOut() {
    Gateway::CallStatic(METHOD_SIGN_OUT, {});
}

void QxSocialGPGS::IncrementAchievement(const std::string& /*achievementID*/, int /*steps*/,
                                        const BoolCallback& /*callback*/) {}

std::shared_ptr<SocialPlatforms::ILocalUser> QxSocialGPGS::localUser() {
    return QxLocalUserGPGS::Instance();
}

std::shared_ptr<SocialPlatforms::IAchievement> QxSocialGPGS::CreateAchievement() {
    return std::make_shared<QxAchievementGPGS>();
}

// Only a progress of exactly 100.0 reaches the plug-in, as an unlock. Anything else, such as 50.0,
// is answered with false on the calling thread before the method returns; the callback may be
// empty there.
void QxSocialGPGS::ReportProgress(const std::string& achievementID, double progress, BoolCallback callback) {
    if (progress != 100.0) {
        if (callback) {
            callback(false);
        }
        return;
    }
    Gateway::CallStatic(METHOD_UNLOCK_ACHIEVEMENT, {achievementID, BoolProxy(std::move(callback))});
}

// Shared by the two public loaders, which differ only in T, so a QxAchievementGPGS pointer must
// convert to both interfaces. Without a callback nobody could receive the result, so nothing is
// requested.
template <class T, class Callback> void QxSocialGPGS::LoadAchievementsAs(Callback callback) {
    if (!callback) {
        return;
    }
    Gateway::CallStatic(METHOD_LOAD_ACHIEVEMENTS, {StringProxy([callback](const QxJavaString& json) {
                            // Starts without a list and gets one only when the text parses, so the
                            // callback can tell a failed load from an empty one: "[]" gives a list
                            // with no entries, null or unreadable text gives none.
                            Array<T> result;
                            if (json.has_value() && !json->empty()) {
                                if (const auto records =
                                        Vantry::JSONParser::Parse<std::vector<QxNativeAchievement>>(*json)) {
                                    result.emplace();
                                    for (const QxNativeAchievement& record : *records) {
                                        result->push_back(std::make_shared<QxAchievementGPGS>(record));
                                    }
                                }
                            }
                            callback(std::move(result));
                        })});
}

void QxSocialGPGS::LoadAchievementDescriptions(AchievementDescriptionsCallback callback) {
    LoadAchievementsAs<SocialPlatforms::IAchievementDescription>(std::move(callback));
}

void QxSocialGPGS::LoadAchievements(AchievementsCallback callback) {
    LoadAchievementsAs<SocialPlatforms::IAchievement>(std::move(callback));
}

void QxSocialGPGS::ShowAchievementsUI() {
    Gateway::CallStatic(METHOD_SHOW_ACHIEVEMENTS_UI, {});
}

std::shared_ptr<SocialPlatforms::ILeaderboard> QxSocialGPGS::CreateLeaderboard() {
    // A copy taken under the lock, so a later SetLeaderboardConfig does not reach boards already
    // made.
    const LeaderboardConfiguration config = LeaderboardConfig();
    return std::make_shared<QxLeaderboardGPGS>(config.leaderboardType, config.timeScope);
}

void QxSocialGPGS::ReportScore(std::int64_t score, const std::string& board, BoolCallback callback) {
    Gateway::CallStatic(METHOD_SUBMIT_SCORE, {score, board, BoolProxy(std::move(callback))});
}

// One copy of the settings supplies all three values, so a concurrent SetLeaderboardConfig cannot
// mix old and new ones.
void QxSocialGPGS::LoadScores(const std::string& leaderboardID, ScoresCallback callback) {
    const LeaderboardConfiguration config = LeaderboardConfig();
    LoadScores(leaderboardID, config.leaderboardType, config.timeScope, config.rowCount, callback);
}

void QxSocialGPGS::LoadScores(const std::string& leaderboardID, QxLeaderboardType leaderboardType,
                              SocialPlatforms::TimeScope timeScope, int rowCount, const ScoresCallback& callback) {
    if (!callback) {
        return;
    }
    // Captures by value because the answer may come after this method has returned and its
    // reference parameters are gone.
    auto answer = [leaderboardID, leaderboardType, callback](const QxJavaString& json) {
        if (!json.has_value() || json->empty()) {
            callback(std::nullopt);
            return;
        }
        std::vector<QxNativeScore> records;
        // For CurrentPlayer the text is parsed as one score object, otherwise as an array. A text
        // that does not parse leaves records empty, so the callback gets an empty list, whereas a
        // null or empty text gives it no list.
        if (leaderboardType == QxLeaderboardType::CurrentPlayer) {
            if (auto record = Vantry::JSONParser::Parse<QxNativeScore>(*json)) {
                records.push_back(*record);
            }
        } else if (auto list = Vantry::JSONParser::Parse<std::vector<QxNativeScore>>(*json)) {
            records = std::move(*list);
        }
        std::vector<std::shared_ptr<SocialPlatforms::IScore>> scores;
        scores.reserve(records.size());
        for (const QxNativeScore& record : records) {
            // The record carries no leaderboard id, so the one asked for is added;
            // QxScoreGPGS::ReportScore needs it to submit the value.
            scores.push_back(std::make_shared<QxScoreGPGS>(leaderboardID, record));
        }
        callback(std::move(scores));
    };
    Gateway::CallStatic(METHOD_LOAD_SCORES, {leaderboardID, static_cast<std::int32_t>(leaderboardType),
                                             static_cast<std::int32_t>(LeaderboardConfiguration::ToTimeSpan(timeScope)),
                                             static_cast<std::int32_t>(rowCount), StringProxy(std::move(answer))});
}

// The board does the loading itself and is handed the callback. It must not be null, here and in
// GetLoading, since both dereference it at once.
void QxSocialGPGS::LoadScores(const std::shared_ptr<SocialPlatforms::ILeaderboard>& board, BoolCallback callback) {
    board->LoadScores(std::move(callback));
}

bool QxSocialGPGS::GetLoading(const std::shared_ptr<SocialPlatforms::ILeaderboard>& board) {
    return board->loading();
}

void QxSocialGPGS::ShowLeaderboardUI() {
    Gateway::CallStatic(METHOD_SHOW_LEADERBOARD_UI, {});
}

void QxSocialGPGS::LoadUsers(const std::vector<std::string>& /*userIDs*/, UsersCallback /*callback*/) {}

void QxSocialGPGS::Authenticate(const std::shared_ptr<SocialPlatforms::ILocalUser>& /*user*/,
                                SocialPlatforms::ILocalUser::AuthenticateCallback /*callback*/) {}

void QxSocialGPGS::Authenticate(const std::shared_ptr<SocialPlatforms::ILocalUser>& /*user*/,
                                SocialPlatforms::ILocalUser::AuthenticateMessageCallback /*callback*/) {}

void QxSocialGPGS::LoadFriends(const std::shared_ptr<SocialPlatforms::ILocalUser>& /*user*/,
                               BoolCallback /*callback*/) {}
