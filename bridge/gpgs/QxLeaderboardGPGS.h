#pragma once
// QxLeaderboardGPGS: one game-services leaderboard (SocialPlatforms::ILeaderboard): an id, a leaderboard type
// (CurrentPlayer by default) and a time scope (AllTime), "Default" as its title, 25 rows.
//
// LoadScores(callback): loading is set and the platform is asked for maxRange rows of this id, type and time
// scope. An answer with at least one score becomes `scores`; for CurrentPlayer the load ends there (true), for the
// other types the local player's score is loaded next (LoadLocalUserScore, with the same callback). An answer that
// is absent, or an empty list, ends the load with false and keeps the previous scores (an empty list is a failed
// load, not a leaderboard without scores: it never replaces what the last load found).
// LoadLocalUserScore(callback): the platform is asked for this id as CurrentPlayer with row count -1; the first
// score of the answer becomes localUserScore (true), else false and localUserScore stays. The callbacks, when
// given, run on the plug-in's thread after loading is cleared. range, userScope and SetUserFilter are
// Runtime::NotImplementedError.
//
// Thread safety: any thread. The values the answers write on the plug-in's thread are kept under a lock and read
// whole. A leaderboard must be held by a shared pointer while it loads (the answers keep it alive).

#include "bridge/gpgs/ILeaderboard.h"
#include "bridge/gpgs/LeaderboardConfiguration.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class QxLeaderboardGPGS final : public SocialPlatforms::ILeaderboard,
                                public std::enable_shared_from_this<QxLeaderboardGPGS> {
public:
    static constexpr const char* DEFAULT_TITLE = "Default";
    static constexpr std::uint32_t DEFAULT_MAX_RANGE = 25;
    static constexpr QxLeaderboardType DEFAULT_LEADERBOARD_TYPE = QxLeaderboardType::CurrentPlayer;
    static constexpr SocialPlatforms::TimeScope DEFAULT_TIME_SCOPE = SocialPlatforms::TimeScope::AllTime;

    QxLeaderboardGPGS() = default;
    QxLeaderboardGPGS(QxLeaderboardType leaderboardType, SocialPlatforms::TimeScope timeScope);

    void LoadScores(LoadCallback callback) override;
    bool loading() const override;
    std::string id() const override;
    void setId(std::string value) override;
    std::string title() const override { return _title; }
    std::uint32_t maxRange() const override { return _maxRange; }
    SocialPlatforms::TimeScope timeScope() const override;
    void setTimeScope(SocialPlatforms::TimeScope value) override;
    std::shared_ptr<SocialPlatforms::IScore> localUserScore() const override;
    std::vector<std::shared_ptr<SocialPlatforms::IScore>> scores() const override;
    SocialPlatforms::Range range() const override;
    void setRange(SocialPlatforms::Range value) override;
    SocialPlatforms::UserScope userScope() const override;
    void setUserScope(SocialPlatforms::UserScope value) override;
    void SetUserFilter(const std::vector<std::string>& userIDs) override;

    QxLeaderboardType LeaderboardType() const;
    void SetLeaderboardType(QxLeaderboardType value);
    void LoadLocalUserScore(const LoadCallback& callback);

private:
    void Finish(const LoadCallback& callback, bool success);

    mutable std::mutex mutex_;
    std::string _id;
    std::string _title = DEFAULT_TITLE;
    std::uint32_t _maxRange = DEFAULT_MAX_RANGE;
    SocialPlatforms::TimeScope _timeScope = DEFAULT_TIME_SCOPE;
    bool _loading = false;
    std::shared_ptr<SocialPlatforms::IScore> _localUserScore;
    std::vector<std::shared_ptr<SocialPlatforms::IScore>> _scores;
    QxLeaderboardType leaderboardType = DEFAULT_LEADERBOARD_TYPE;
};
