/*
 * Turns a score's millisecond timestamp into a date (timestampMillis 1000 is one second after the
 * Unix epoch) and formats the record as one line of text.
 */
#include "bridge/gpgs/QxNativeScore.h"

#include "runtime/StringFormat.h"

const Runtime::DateTime QxNativeScore::UnixEpoch = Runtime::DateTime::UnixEpoch;

Runtime::DateTime QxNativeScore::Date() const {
    return Runtime::DateTime::FromUnixTimeMilliseconds(timestampMillis);
}

std::string QxNativeScore::ToString() const {
    return Runtime::Format(
        "[QxNativeScore] score = {0}, timestampMillis = {1}, displayScore = {2}, playerId = {3}, rank = {4}", score,
        timestampMillis, displayScore, playerId, rank);
}
