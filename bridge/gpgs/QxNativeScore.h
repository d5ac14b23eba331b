#pragma once
// QxNativeScore: one leaderboard score as the plug-in's game-services class sends it, read from its JSON object
// by the in-house JSON library (keys "score", "timestampMillis", "displayScore", "playerId", "rank"; a missing key
// leaves the field at its default, so a score without "rank" has rank 0).
//
// Thread safety: a plain record.

#include "runtime/DateTime.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <string>

class QxNativeScore {
public:
    static const Runtime::DateTime UnixEpoch;

    std::int64_t score = 0;
    std::int64_t timestampMillis = 0;
    std::string displayScore;
    std::string playerId;
    std::int64_t rank = 0;

    // UnixEpoch plus timestampMillis milliseconds (UTC). ArgumentOutOfRangeError beyond year 9999.
    Runtime::DateTime Date() const;
    // "[QxNativeScore] score = {0}, timestampMillis = {1}, displayScore = {2}, playerId = {3}, rank = {4}".
    std::string ToString() const;

    BRINDLE_FIELDS(QxNativeScore, BRINDLE_FIELD(score), BRINDLE_FIELD(timestampMillis), BRINDLE_FIELD(displayScore),
                   BRINDLE_FIELD(playerId), BRINDLE_FIELD(rank))
};
BRINDLE_TYPE(QxNativeScore, "", "QxNativeScore", ValueType);
