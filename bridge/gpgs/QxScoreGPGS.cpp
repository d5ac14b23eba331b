#include "bridge/gpgs/QxScoreGPGS.h"

#include "bridge/gpgs/QxSocialGPGS.h"
#include "runtime/Errors.h"

#include <utility>

QxScoreGPGS::QxScoreGPGS(std::string leaderboardID, const QxNativeScore& score)
    : _leaderboardID(std::move(leaderboardID)), _value(score.score), _formattedValue(score.displayScore),
      _userID(score.playerId),
      _rank(static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(score.rank)))) {
    try {
        _date = score.Date();
    } catch (const Runtime::ArgumentOutOfRangeError&) {
        // A timestamp no date can hold leaves the date at its minimum rather than losing the whole answer.
        _date = Runtime::DateTime::MinValue;
    }
}

void QxScoreGPGS::ReportScore(ReportCallback callback) {
    QxSocialGPGS::Instance()->ReportScore(_value, _leaderboardID, std::move(callback));
}
