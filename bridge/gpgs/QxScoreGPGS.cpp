#include "bridge/gpgs/QxScoreGPGS.h"

#include "bridge/gpgs/QxSocialGPGS.h"

#include <utility>

QxScoreGPGS::QxScoreGPGS(std::string leaderboardID, const QxNativeScore& score)
    : _leaderboardID(std::move(leaderboardID)), _value(score.score), _date(score.Date()),
      _formattedValue(score.displayScore), _userID(score.playerId),
      _rank(static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(score.rank)))) {}

void QxScoreGPGS::ReportScore(ReportCallback callback) {
    QxSocialGPGS::Instance()->ReportScore(_value, _leaderboardID, std::move(callback));
}
