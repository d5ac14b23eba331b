/*
 * Loads a leaderboard's scores through the shared QxSocialGPGS and keeps them for readers on other
 * threads. LoadScores stores the rows and, for types other than CurrentPlayer, chains into
 * LoadLocalUserScore; both end in Finish, which clears the loading flag and calls back. The one
 * mutex guards the id, type, time scope, flag and results, and is held only for short copies, not
 * across calls to the platform or the callback.
 */
#include "bridge/gpgs/QxLeaderboardGPGS.h"

#include "bridge/gpgs/QxSocialGPGS.h"
#include "runtime/Errors.h"

#include <utility>

namespace {

// Marked noreturn so that range and userScope need no return value after calling it.
[[noreturn]] void NotImplemented() {
    throw Runtime::NotImplementedError("The method or operation is not implemented.");
}

} // namespace

QxLeaderboardGPGS::QxLeaderboardGPGS(QxLeaderboardType leaderboardType, SocialPlatforms::TimeScope timeScope)
    : _timeScope(timeScope), leaderboardType(leaderboardType) {}

void QxLeaderboardGPGS::LoadScores(LoadCallback callback) {
    // Captured by the answer so the leaderboard outlives the request; throws std::bad_weak_ptr
    // when no shared pointer owns this object.
    const std::shared_ptr<QxLeaderboardGPGS> self = shared_from_this();
    std::string board;
    QxLeaderboardType type{};
    SocialPlatforms::TimeScope scope{};
    {
        // The request works from copies, and the lock is gone before the platform is called: an
        // answer arriving on this same thread would have to lock the non-recursive mutex again.
        const std::lock_guard lock(mutex_);
        _loading = true;
        board = _id;
        type = leaderboardType;
        scope = _timeScope;
    }
    QxSocialGPGS::Instance()->LoadScores(
        board, type, scope, static_cast<int>(_maxRange),
        SocialPlatforms::ISocialPlatform::ScoresCallback(
            [self, type, callback](const SocialPlatforms::ISocialPlatform::Array<SocialPlatforms::IScore>& answer) {
                if (!answer.has_value() || answer->empty()) {
                    self->Finish(callback, false);
                    return;
                }
                {
                    const std::lock_guard lock(self->mutex_);
                    self->_scores = *answer;
                }
                // Tests the type captured at the request, so SetLeaderboardType during the load
                // does not change the path. For Top, a missing player score ends in false although
                // the new scores are already stored.
                if (type != QxLeaderboardType::CurrentPlayer) {
                    self->LoadLocalUserScore(callback);
                } else {
                    self->Finish(callback, true);
                }
            }));
}

void QxLeaderboardGPGS::LoadLocalUserScore(const LoadCallback& callback) {
    const std::shared_ptr<QxLeaderboardGPGS> self = shared_from_this();
    std::string board;
    SocialPlatforms::TimeScope scope{};
    {
        const std::lock_guard lock(mutex_);
        _loading = true;
        board = _id;
        scope = _timeScope;
    }
    QxSocialGPGS::Instance()->LoadScores(
        board, QxLeaderboardType::CurrentPlayer, scope, -1,
        SocialPlatforms::ISocialPlatform::ScoresCallback(
            [self, callback](const SocialPlatforms::ISocialPlatform::Array<SocialPlatforms::IScore>& answer) {
                const bool found = answer.has_value() && !answer->empty();
                if (found) {
                    // This lock ends with the if block; Finish takes the same mutex and would
                    // deadlock if it were still held.
                    const std::lock_guard lock(self->mutex_);
                    self->_localUserScore = answer->front();
                }
                self->Finish(callback, found);
            }));
}

void QxLeaderboardGPGS::Finish(const LoadCallback& callback, bool success) {
    {
        // The inner block releases the mutex before the callback runs, so the callback can call
        // loading() or start another load without blocking on it.
        const std::lock_guard lock(mutex_);
        _loading = false;
    }
    if (callback) {
        callback(success);
    }
}

bool QxLeaderboardGPGS::loading() const {
    const std::lock_guard lock(mutex_);
    return _loading;
}

std::string QxLeaderboardGPGS::id() const {
    const std::lock_guard lock(mutex_);
    return _id;
}

void QxLeaderboardGPGS::setId(std::string value) {
    const std::lock_guard lock(mutex_);
    _id = std::move(value);
}

SocialPlatforms::TimeScope QxLeaderboardGPGS::timeScope() const {
    const std::lock_guard lock(mutex_);
    return _timeScope;
}

void QxLeaderboardGPGS::setTimeScope(SocialPlatforms::TimeScope value) {
    const std::lock_guard lock(mutex_);
    _timeScope = value;
}

std::shared_ptr<SocialPlatforms::IScore> QxLeaderboardGPGS::localUserScore() const {
    const std::lock_guard lock(mutex_);
    return _localUserScore;
}

std::vector<std::shared_ptr<SocialPlatforms::IScore>> QxLeaderboardGPGS::scores() const {
    // The list is copied under the lock, so a later load cannot change it under the reader; the
    // score objects themselves stay shared.
    const std::lock_guard lock(mutex_);
    return _scores;
}

QxLeaderboardType QxLeaderboardGPGS::LeaderboardType() const {
    const std::lock_guard lock(mutex_);
    return leaderboardType;
}

void QxLeaderboardGPGS::SetLeaderboardType(QxLeaderboardType value) {
    const std::lock_guard lock(mutex_);
    leaderboardType = value;
}

SocialPlatforms::Range QxLeaderboardGPGS::range() const {
    NotImplemented();
}

void QxLeaderboardGPGS::setRange(SocialPlatforms::Range /*value*/) {
    NotImplemented();
}

SocialPlatforms::UserScope QxLeaderboardGPGS::userScope() const {
    NotImplemented();
}

void QxLeaderboardGPGS::setUserScope(SocialPlatforms::UserScope /*value*/) {
    NotImplemented();
}

void QxLeaderboardGPGS::SetUserFilter(const std::vector<std::string>& /*userIDs*/) {
    NotImplemented();
}
