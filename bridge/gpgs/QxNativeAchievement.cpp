/*
 * Turns an achievement record's timestamp into a date and its fields into a log line.
 */
#include "bridge/gpgs/QxNativeAchievement.h"

#include "runtime/StringFormat.h"

const Runtime::DateTime QxNativeAchievement::UnixEpoch = Runtime::DateTime::UnixEpoch;

Runtime::DateTime QxNativeAchievement::LastReportedDate() const {
    // A timestamp of 1000 gives 1970-01-01 00:00:01 UTC.
    return Runtime::DateTime::FromUnixTimeMilliseconds(lastUpdatedTimestamp);
}

std::string QxNativeAchievement::ToString() const {
    // The argument order must match the placeholders {0} to {10}.
    return Runtime::Format(LOG_FORMAT_STRING, id, name, description, xpValue, Runtime::EnumName(state),
                           Runtime::EnumName(type), lastUpdatedTimestamp, currentSteps, totalSteps, revealedImageUri,
                           unlockedImageUri);
}
