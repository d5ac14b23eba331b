/*
 * Converts between date-time ticks and Unix seconds by shifting to the epoch and scaling by the
 * ticks in a second.
 */
#include "game/services/DateTimeExtension.h"

#include "runtime/Errors.h"
#include "runtime/TimeSpan.h"

namespace Gx::HelperClasses::DateTimeExtension {

// Uses the ticks alone and ignores the kind, so the time passed in should be UTC. Half a second
// before the epoch gives 0, not -1.
std::int64_t ToUnixTimestamp(const Runtime::DateTime& dateTime) {
    return (dateTime.Ticks() - Runtime::DateTime::UnixEpochTicks) / Runtime::TimeSpan::TicksPerSecond;
}

Runtime::DateTime FromUnixTimestamp(std::int64_t seconds) {
    // Checked before multiplying, so that no number of seconds can overflow the ticks.
    constexpr std::int64_t most =
        (Runtime::DateTime::MaxTicks - Runtime::DateTime::UnixEpochTicks) / Runtime::TimeSpan::TicksPerSecond;
    // Tick 0 is the lower limit, so the epoch's own tick count is how far back the seconds may
    // reach.
    constexpr std::int64_t least = -Runtime::DateTime::UnixEpochTicks / Runtime::TimeSpan::TicksPerSecond;
    if (seconds > most || seconds < least) {
        throw Runtime::ArgumentOutOfRangeError("seconds");
    }
    return Runtime::DateTime(Runtime::DateTime::UnixEpochTicks + seconds * Runtime::TimeSpan::TicksPerSecond,
                             Runtime::DateTimeKind::Utc);
}

} // namespace Gx::HelperClasses::DateTimeExtension
