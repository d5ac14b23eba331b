#pragma once
// The system time zone as DateTime sees it: offsets of UTC instants and of local wall-clock times, in ticks.
// Internal to the runtime's date-time code; other code converts through DateTime.
//
// Offsets come from the C library (localtime_r, the TZ variable). A wall-clock time is resolved by looking at
// the offsets valid a day before and a day after it: one offset that maps back onto it is the normal case;
// two are a repeated hour (standard time unless daylight time is asked for); none is a skipped hour, which
// takes the standard offset.
//
// Thread safety: any thread, as long as nobody changes TZ meanwhile.

#include <cstdint>

namespace Runtime::DateTimeZone {

struct LocalFromUtc {
    // The local wall-clock ticks; may lie outside the DateTime range near its ends.
    std::int64_t ticks = 0;
    // The local time occurs twice and this instant is the daylight (first) occurrence.
    bool ambiguousDaylight = false;
};

// The local wall-clock time of a UTC instant.
LocalFromUtc ToLocal(std::int64_t utcTicks);

// The UTC offset (local minus UTC, in ticks) that applies to a local wall-clock time. For a repeated hour,
// daylight chooses the daylight occurrence; otherwise the standard one is taken.
std::int64_t OffsetOfLocal(std::int64_t localTicks, bool daylight);

} // namespace Runtime::DateTimeZone
