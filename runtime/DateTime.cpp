/*
 * Packs a date and time into one 64-bit value: the low 62 bits count 100-nanosecond ticks from
 * 0001-01-01, and the top two bits hold the kind. Constructors check the calendar fields and turn
 * them into ticks, while Civil goes the other way for the year, month and day getters. Arithmetic
 * works on the ticks and carries the flag bits over unchanged, without consulting the time zone.
 * Conversions between UTC and local time, and the binary form of local values, get their offsets
 * from DateTimeZone.
 */
#include "runtime/DateTime.h"

#include "runtime/DateTimeZone.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Runtime {
namespace {

constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;
constexpr std::int64_t TicksPerMillisecond = TimeSpan::TicksPerMillisecond;
// This is 2^62, one more than the largest number the tick bits can hold. ToBinary and FromBinary
// use it to wrap negative ticks.
constexpr std::int64_t TicksCeiling = 0x4000'0000'0000'0000LL;

constexpr int DaysPer400Years = 146097;
constexpr int DaysPer100Years = 36524;
constexpr int DaysPer4Years = 1461;
constexpr int DaysPerYear = 365;

// Days before each month, counted from 0: month m covers day numbers from entry m-1 up to, but not
// including, entry m. In a common year March is 59 to 89.
constexpr int DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// A value of the double-based Add* methods may be at most this many milliseconds.
constexpr std::int64_t MaxMillisTotal = (DateTime::MaxTicks + 1) / TicksPerMillisecond;
// The total is far below 2^53, so the conversion to double is exact.
constexpr double MaxMillis = static_cast<double>(MaxMillisTotal);

constexpr const char* BadTicks = "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.";
constexpr const char* BadYearMonthDay = "Year, Month, and Day parameters describe an un-representable DateTime.";
constexpr const char* BadHourMinuteSecond =
    "Hour, Minute, and Second parameters describe an un-representable DateTime.";
constexpr const char* DateArithmetic = "The added or subtracted value results in an un-representable DateTime.";

std::uint64_t KindFlags(DateTimeKind kind) {
    switch (kind) {
    case DateTimeKind::Unspecified:
        return 0;
    case DateTimeKind::Utc:
        return 0x4000'0000'0000'0000ULL;
    case DateTimeKind::Local:
        return 0x8000'0000'0000'0000ULL;
    }
    throw ArgumentError("Invalid DateTimeKind value.", "kind");
}

// Days from 0001-01-01 to January 1 of the year, with leap days counted over the full years before
// it. For 2001, y is 2000: 730000 + 500 - 20 + 5 = 730485.
std::int64_t DaysToYear(int year) {
    const std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

std::int64_t DateToTicks(int year, int month, int day) {
    // Year and month must be checked before the table lookups below, which use the month as an
    // index.
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        throw ArgumentOutOfRangeError({}, BadYearMonthDay);
    }
    const int* days = DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1]) {
        throw ArgumentOutOfRangeError({}, BadYearMonthDay);
    }
    // The day is 1-based, hence the -1. For 2000-03-01 this is 730119 + 60 + 1 - 1 = 730179 days.
    return (DaysToYear(year) + days[month - 1] + day - 1) * TicksPerDay;
}

// Second 60 is refused, so leap seconds cannot be expressed. The largest result is 23:59:59, or
// 86399 seconds, which stays within the day.
std::int64_t TimeToTicks(int hour, int minute, int second) {
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60) {
        throw ArgumentOutOfRangeError({}, BadHourMinuteSecond);
    }
    return (static_cast<std::int64_t>(hour) * 3600 + static_cast<std::int64_t>(minute) * 60 + second) *
           TimeSpan::TicksPerSecond;
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < MinTicks || ticks > MaxTicks) {
        throw ArgumentOutOfRangeError("ticks", BadTicks);
    }
    // The range check above keeps the ticks below 2^62, so they cannot run into the kind bits.
    data_ = static_cast<std::uint64_t>(ticks) | KindFlags(kind);
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : data_(static_cast<std::uint64_t>(DateToTicks(year, month, day)) | KindFlags(kind)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : data_(static_cast<std::uint64_t>(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)) |
            KindFlags(kind)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind) {
    if (millisecond < 0 || millisecond >= 1000) {
        throw ArgumentOutOfRangeError("millisecond", "Valid values are between 0 and 999, inclusive.");
    }
    const std::int64_t ticks =
        DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) + millisecond * TicksPerMillisecond;
    data_ = static_cast<std::uint64_t>(ticks) | KindFlags(kind);
}

DateTime DateTime::UtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Converts the clock's own unit to 100-nanosecond ticks; anything finer is cut off.
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch).count();
    return FromRaw(UnixEpochTicks + ticks, UtcFlag);
}

DateTime DateTime::Now() {
    return LocalFromUtcTicks(UtcNow().Ticks());
}

DateTime DateTime::Today() {
    return Now().Date();
}

// Only relabels the value: the clock reading stays the same and no offset is applied. The flags
// are rebuilt from the kind, so a mark for an ambiguous daylight time is lost.
DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) {
    return FromRaw(value.Ticks(), KindFlags(kind));
}

DateTime::CivilDate DateTime::Civil() const noexcept {
    // Peel off 400-, 100-, 4- and 1-year periods; the last period of each kind is one day longer.
    int n = static_cast<int>(Ticks() / TicksPerDay);
    const int y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    int y100 = n / DaysPer100Years;
    // The last day of a 400-year period would open a fifth century. For 2000-12-31, n is 146096
    // here and 146096 / 36524 gives 4, so it is held at 3 and the day stays in the year 2000.
    if (y100 == 4) {
        y100 = 3;
    }
    n -= y100 * DaysPer100Years;
    const int y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int y1 = n / DaysPerYear;
    // The same for the last day of a leap year: a remainder of 1460 / 365 gives 4, though the day
    // belongs to the fourth year.
    if (y1 == 4) {
        y1 = 3;
    }
    n -= y1 * DaysPerYear;
    // The fourth year of a group is a leap year unless it is a century year (y4 of 24), which
    // counts only at the end of the 400 years (y100 of 3). So 1900 is not one and 2000 is.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? DaysToMonth366 : DaysToMonth365;
    int month = 1;
    while (n >= days[month]) {
        ++month;
    }
    // The periods count completed years, hence the +1; n is a 0-based day of the year, so both day
    // results add 1 too.
    return {y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1, month, n - days[month - 1] + 1, n + 1};
}

int DateTime::Year() const noexcept {
    return Civil().year;
}

int DateTime::Month() const noexcept {
    return Civil().month;
}

int DateTime::Day() const noexcept {
    return Civil().day;
}

int DateTime::DayOfYear() const noexcept {
    return Civil().dayOfYear;
}

// The +1 makes day number 0 come out as 1, Monday's value, and Sunday as 0.
Runtime::DayOfWeek DateTime::DayOfWeek() const noexcept {
    // 0001-01-01 was a Monday.
    return static_cast<Runtime::DayOfWeek>((Ticks() / TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const noexcept {
    const std::int64_t ticks = Ticks();
    return DateTime((static_cast<std::uint64_t>(ticks - ticks % TicksPerDay)) | (data_ & FlagsMask), RawTag{});
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) {
        throw ArgumentOutOfRangeError("year", "Year must be between 1 and 9999.");
    }
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    // Checked before the table lookup; the year is checked by IsLeapYear, so a bad month is
    // reported first when both are wrong.
    if (month < 1 || month > 12) {
        throw ArgumentOutOfRangeError("month", "Month must be between one and twelve.");
    }
    const int* days = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return days[month] - days[month - 1];
}

// Near the ends of the range the offset can push the local time outside it. The result is then
// held at the limit, without the ambiguity mark.
DateTime DateTime::LocalFromUtcTicks(std::int64_t utcTicks) {
    const DateTimeZone::LocalFromUtc local = DateTimeZone::ToLocal(utcTicks);
    if (local.ticks > MaxTicks) {
        return FromRaw(MaxTicks, LocalFlag);
    }
    if (local.ticks < MinTicks) {
        return FromRaw(MinTicks, LocalFlag);
    }
    return FromRaw(local.ticks, local.ambiguousDaylight ? LocalAmbiguousDstFlag : LocalFlag);
}

std::int64_t DateTime::LocalOffsetTicks() const {
    // When clocks go back, one local hour occurs twice. The flag records that this value is the
    // daylight occurrence, so the matching offset is chosen.
    const bool daylight = (data_ & FlagsMask) == LocalAmbiguousDstFlag;
    return DateTimeZone::OffsetOfLocal(Ticks(), daylight);
}

TimeSpan DateTime::UtcOffset() const {
    return Kind() == DateTimeKind::Utc ? TimeSpan::Zero : TimeSpan(LocalOffsetTicks());
}

// An Unspecified value is treated as local here, whereas ToLocalTime treats it as UTC. Results
// beyond the range are held at the limits instead of failing.
DateTime DateTime::ToUniversalTime() const {
    if (Kind() == DateTimeKind::Utc) {
        return *this;
    }
    std::int64_t ticks = Ticks() - LocalOffsetTicks();
    if (ticks > MaxTicks) {
        ticks = MaxTicks;
    } else if (ticks < MinTicks) {
        ticks = MinTicks;
    }
    return FromRaw(ticks, UtcFlag);
}

DateTime DateTime::ToLocalTime() const {
    if (Kind() == DateTimeKind::Local) {
        return *this;
    }
    return LocalFromUtcTicks(Ticks());
}

std::int64_t DateTime::ToBinary() const {
    if ((data_ & LocalFlag) == 0) {
        return static_cast<std::int64_t>(data_);
    }
    // Local values travel as their UTC instant so that they can be read back in another zone.
    std::int64_t stored = Ticks() - LocalOffsetTicks();
    // Local midnight of 0001-01-01 at UTC+2 is two hours before tick 0. Adding 2^62 makes it a
    // positive number that fits the tick bits, and FromBinary subtracts it again.
    if (stored < 0) {
        stored += TicksCeiling;
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) | LocalFlag);
}

DateTime DateTime::FromBinary(std::int64_t dateData) {
    const std::uint64_t bits = static_cast<std::uint64_t>(dateData);
    constexpr const char* BadBinary =
        "The binary data must result in a DateTime with ticks between DateTime.MinValue.Ticks and "
        "DateTime.MaxValue.Ticks.";
    // UTC and Unspecified values were stored as they are, so the ticks only need a range check and
    // the flag bits are kept.
    if ((bits & LocalFlag) == 0) {
        if ((bits & TicksMask) > static_cast<std::uint64_t>(MaxTicks)) {
            throw ArgumentError(BadBinary, "dateData");
        }
        return DateTime(bits, RawTag{});
    }
    std::int64_t ticks = static_cast<std::int64_t>(bits & TicksMask);
    // Stored UTC ticks just below 2^62 stand for the negative UTC equivalent of a time near MinValue.
    if (ticks > TicksCeiling - TicksPerDay) {
        ticks -= TicksCeiling;
    }
    std::int64_t offset = 0;
    bool ambiguousDaylight = false;
    // Outside the range there is no valid instant to convert, so the offset at the nearest limit
    // is used.
    if (ticks < MinTicks) {
        offset = DateTimeZone::OffsetOfLocal(MinTicks, false);
    } else if (ticks > MaxTicks) {
        offset = DateTimeZone::OffsetOfLocal(MaxTicks, false);
    } else {
        const DateTimeZone::LocalFromUtc local = DateTimeZone::ToLocal(ticks);
        offset = local.ticks - ticks;
        ambiguousDaylight = local.ambiguousDaylight;
    }
    ticks += offset;
    // Small negative results wrap into the first day rather than fail, so that MinValue of every kind
    // round-trips in any zone.
    if (ticks < 0) {
        ticks += TicksPerDay;
    }
    if (ticks < MinTicks || ticks > MaxTicks) {
        throw ArgumentError(BadBinary, "dateData");
    }
    return FromRaw(ticks, ambiguousDaylight ? LocalAmbiguousDstFlag : LocalFlag);
}

// The kind is not consulted: the ticks are measured from the epoch as they stand, so a Local value
// must be converted first to give a true instant.
std::int64_t DateTime::ToUnixTimeSeconds() const noexcept {
    return (Ticks() - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const noexcept {
    return (Ticks() - UnixEpochTicks) / TicksPerMillisecond;
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    constexpr std::int64_t MinSeconds = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr std::int64_t MaxSeconds = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // Checked before the multiplication, so that it cannot overflow. The lower limit gives exactly
    // tick 0.
    if (seconds < MinSeconds || seconds > MaxSeconds) {
        throw ArgumentOutOfRangeError("seconds", "Valid values are between -62135596800 and 253402300799, inclusive.");
    }
    return FromRaw(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, UtcFlag);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t MinMilliseconds = -UnixEpochTicks / TicksPerMillisecond;
    constexpr std::int64_t MaxMilliseconds = (MaxTicks - UnixEpochTicks) / TicksPerMillisecond;
    if (milliseconds < MinMilliseconds || milliseconds > MaxMilliseconds) {
        throw ArgumentOutOfRangeError("milliseconds",
                                      "Valid values are between -62135596800000 and 253402300799999, inclusive.");
    }
    return FromRaw(UnixEpochTicks + milliseconds * TicksPerMillisecond, UtcFlag);
}

DateTime DateTime::AddTicks(std::int64_t value) const {
    const std::int64_t ticks = Ticks();
    // Both limits are compared without forming the sum, which could overflow for extreme values.
    // As the smallest tick is 0, -ticks is the furthest step back.
    if (value > MaxTicks - ticks || value < -ticks) {
        throw ArgumentOutOfRangeError("value", DateArithmetic);
    }
    return DateTime(static_cast<std::uint64_t>(ticks + value) | (data_ & FlagsMask), RawTag{});
}

DateTime DateTime::Add(TimeSpan value) const {
    return AddTicks(value.Ticks());
}

DateTime DateTime::Subtract(TimeSpan value) const {
    const std::int64_t ticks = Ticks();
    const std::int64_t delta = value.Ticks();
    // Written out rather than passing the negated amount to AddTicks, because the smallest 64-bit
    // value has no positive counterpart.
    if (ticks - MinTicks < delta || ticks - MaxTicks > delta) {
        throw ArgumentOutOfRangeError("value", DateArithmetic);
    }
    return DateTime(static_cast<std::uint64_t>(ticks - delta) | (data_ & FlagsMask), RawTag{});
}

namespace {

// The amount in whole milliseconds, rounded half away from zero; NaN and amounts beyond the whole range fail.
std::int64_t RoundedMilliseconds(double value, double millisecondsPerUnit) {
    // Adding half a unit before the cut rounds: 1.5 ms becomes 2.0 and gives 2, while -1.5 becomes
    // -2.0 and gives -2.
    const double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    // Comparisons with NaN are false, so the negated form rejects it. The limit also keeps the
    // callers' multiplication to ticks within 64 bits.
    if (!(millis > -MaxMillis && millis < MaxMillis)) {
        throw ArgumentOutOfRangeError("value", "Value to add was out of range.");
    }
    return static_cast<std::int64_t>(millis);
}

} // namespace

DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(RoundedMilliseconds(value, 1) * TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(RoundedMilliseconds(value, 1000) * TicksPerMillisecond);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(RoundedMilliseconds(value, 60'000) * TicksPerMillisecond);
}
DateTime DateTime::AddHours(double value) const {
    return AddTicks(RoundedMilliseconds(value, 3'600'000) * TicksPerMillisecond);
}
DateTime DateTime::AddDays(double value) const {
    return AddTicks(RoundedMilliseconds(value, 86'400'000) * TicksPerMillisecond);
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) {
        throw ArgumentOutOfRangeError("months", "Months value must be between +/-120000.");
    }
    const CivilDate date = Civil();
    int year = date.year;
    int month = 0;
    // The 0-based month plus the offset, counted from January of the starting year; a negative
    // value falls in an earlier year.
    const int i = date.month - 1 + months;
    if (i >= 0) {
        month = i % 12 + 1;
        year += i / 12;
    } else {
        // Division truncates toward zero, so negative values need their own shift. One month
        // before January gives i = -1: month 12 + 0 = 12 and year change -12 / 12 = -1. With i =
        // -12 it is month 1, also one year back.
        month = 12 + (i + 1) % 12;
        year += (i - 11) / 12;
    }
    // Must come before DaysInMonth, which would otherwise throw its own error about the year.
    if (year < 1 || year > 9999) {
        throw ArgumentOutOfRangeError("months", DateArithmetic);
    }
    // A day the target month lacks becomes its last day: January 31 plus one month is February 28
    // or 29. Adding months and taking them away again may therefore not restore the date.
    const int day = std::min(date.day, DaysInMonth(year, month));
    const std::int64_t ticks = DateToTicks(year, month, day) + Ticks() % TicksPerDay;
    return DateTime(static_cast<std::uint64_t>(ticks) | (data_ & FlagsMask), RawTag{});
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) {
        throw ArgumentOutOfRangeError("years", "Years value must be between +/-10000.");
    }
    // The limit of 10000 years is 120000 months, just what AddMonths accepts. February 29 plus one
    // year becomes February 28.
    return AddMonths(years * 12);
}

} // namespace Runtime
