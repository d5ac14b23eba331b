#include "runtime/DateTimeZone.h"

#include "runtime/DateTime.h"

#include <ctime>

namespace Runtime::DateTimeZone {
namespace {

constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
constexpr std::int64_t SecondsPerDay = 86'400;

struct Offset {
    std::int64_t seconds = 0;
    bool daylight = false;
};

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Seconds since 1970 of a tick count (UTC or wall clock alike), rounded down.
std::int64_t UnixSeconds(std::int64_t ticks) {
    return FloorDiv(ticks - DateTime::UnixEpochTicks, TicksPerSecond);
}

Offset OffsetAt(std::int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) {
        return {};
    }
    return {local.tm_gmtoff, local.tm_isdst > 0};
}

struct Resolution {
    Offset standard;
    Offset daylight;
    bool ambiguous = false;
};

Resolution Resolve(std::int64_t localSeconds) {
    const Offset before = OffsetAt(localSeconds - SecondsPerDay);
    const Offset after = OffsetAt(localSeconds + SecondsPerDay);
    const Offset here = OffsetAt(localSeconds);
    // The offsets that map some instant onto this wall-clock time.
    Offset valid[3];
    int count = 0;
    for (const Offset& candidate : {before, here, after}) {
        bool seen = false;
        for (int i = 0; i < count; ++i) {
            seen = seen || valid[i].seconds == candidate.seconds;
        }
        if (seen) {
            continue;
        }
        const Offset actual = OffsetAt(localSeconds - candidate.seconds);
        if (actual.seconds == candidate.seconds) {
            valid[count++] = actual;
        }
    }
    if (count == 1) {
        return {valid[0], valid[0], false};
    }
    if (count == 0) {
        // A skipped hour: take the standard one of the two neighbouring offsets, the earlier one when both
        // (or neither) are daylight time.
        const Offset standard = (before.daylight && !after.daylight) ? after : before;
        return {standard, standard, false};
    }
    // A repeated hour: the daylight occurrence is the one flagged so, or else the larger offset (the earlier
    // instant).
    Offset high = valid[0];
    Offset low = valid[0];
    for (int i = 1; i < count; ++i) {
        if (valid[i].seconds > high.seconds) {
            high = valid[i];
        }
        if (valid[i].seconds < low.seconds) {
            low = valid[i];
        }
    }
    const bool highIsDaylight = high.daylight != low.daylight ? high.daylight : true;
    return highIsDaylight ? Resolution{low, high, true} : Resolution{high, low, true};
}

} // namespace

LocalFromUtc ToLocal(std::int64_t utcTicks) {
    const Offset offset = OffsetAt(UnixSeconds(utcTicks));
    const std::int64_t localTicks = utcTicks + offset.seconds * TicksPerSecond;
    const Resolution resolution = Resolve(UnixSeconds(localTicks));
    const bool ambiguousDaylight = resolution.ambiguous && resolution.standard.seconds != offset.seconds;
    return {localTicks, ambiguousDaylight};
}

std::int64_t OffsetOfLocal(std::int64_t localTicks, bool daylight) {
    const Resolution resolution = Resolve(UnixSeconds(localTicks));
    return (daylight ? resolution.daylight : resolution.standard).seconds * TicksPerSecond;
}

} // namespace Runtime::DateTimeZone
