#pragma once
// QxScoreGPGS: one game-services score (SocialPlatforms::IScore), made from the plug-in's score record
// (QxNativeScore) and the id of the leaderboard it was loaded from: the value from "score", the date from
// "timestampMillis", the display text from "displayScore", the player from "playerId", the rank from "rank" (its
// low 32 bits); a timestamp no date can hold gives the minimum date. ReportScore submits its value to its leaderboard
// through the platform (QxSocialGPGS).
//
// Thread safety: a value made on the plug-in's thread and handed to the caller whole; one thread at a time.

#include "bridge/gpgs/IScore.h"
#include "bridge/gpgs/QxNativeScore.h"

#include <cstdint>
#include <string>

class QxScoreGPGS final : public SocialPlatforms::IScore {
public:
    QxScoreGPGS() = default;
    QxScoreGPGS(std::string leaderboardID, const QxNativeScore& score);

    std::string leaderboardID() const override { return _leaderboardID; }
    void setLeaderboardID(std::string value) override { _leaderboardID = std::move(value); }
    std::int64_t value() const override { return _value; }
    void setValue(std::int64_t value) override { _value = value; }
    Runtime::DateTime date() const override { return _date; }
    std::string formattedValue() const override { return _formattedValue; }
    std::string userID() const override { return _userID; }
    int rank() const override { return _rank; }
    void ReportScore(ReportCallback callback) override;

private:
    std::string _leaderboardID;
    std::int64_t _value = 0;
    Runtime::DateTime _date;
    std::string _formattedValue;
    std::string _userID;
    std::int32_t _rank = 0;
};
