#pragma once
// DateTime: a calendar date and time of day in 100-nanosecond ticks since 0001-01-01 00:00:00, with a kind
// (unspecified, UTC or local), a 64-bit binary form, Unix time and invariant-culture text.
//
// Main types: DateTime, DateTimeKind, DayOfWeek.
//
// Local time is the process's time zone as the C library sees it (TZ); conversions look up the offset that is
// valid at the instant concerned. A local time that occurs twice (the hour repeated when daylight saving time
// ends) is read as standard time unless the value came from a UTC conversion that landed in the daylight
// occurrence: such values carry a hidden flag, so UTC -> local -> UTC is exact.
// A local time that does not exist (the hour skipped when daylight saving time starts) is converted with the
// standard offset, so 02:30 on the day Berlin springs forward becomes 01:30 UTC.
//
// Comparison and equality look at the ticks only, never at the kind.
//
// Binary form (ToBinary/FromBinary), fixed bit for bit so that a stored value reads back the same in later runs:
//   Unspecified: the ticks.            Utc: ticks | 0x4000000000000000.
//   Local: the ticks of the UTC equivalent | 0x8000000000000000, so the value is negative. A UTC equivalent
//   below 0 (a local time near MinValue east of Greenwich) is stored as ticks + 2^62; FromBinary takes stored
//   ticks above 2^62 - TicksPerDay as negative again. FromBinary converts the UTC ticks back to local time in
//   the current zone; when those ticks lie outside the valid range the offset of MinValue or MaxValue is used,
//   and a local result below 0 wraps by adding one day instead of failing, so MinValue and MaxValue of
//   every kind round-trip in any zone.
//
// Unix time (ToUnixTimeSeconds/Milliseconds) is (ticks - UnixEpoch ticks) truncated toward zero, so
// 1969-12-31 23:59:58.5 gives -1 s; the kind is ignored, convert to UTC first where that matters.
//
// Adding fractional units (AddDays, AddSeconds, ...) rounds the amount to whole milliseconds, half away from
// zero; Add(TimeSpan) and AddTicks are exact.
//
// Thread safety: a value type; any thread. Changing TZ while other threads convert is not supported.

#include "runtime/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Runtime {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;
    static constexpr std::int64_t UnixEpochTicks = 719'162 * TimeSpan::TicksPerDay;

    static const DateTime MinValue;
    static const DateTime MaxValue;
    // 1970-01-01 00:00:00 UTC.
    static const DateTime UnixEpoch;

    // MinValue, unspecified kind.
    constexpr DateTime() noexcept = default;
    // Throws ArgumentOutOfRangeError("ticks") outside MinTicks..MaxTicks.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws ArgumentOutOfRangeError for a date or time that does not exist.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();

    constexpr std::int64_t Ticks() const noexcept { return static_cast<std::int64_t>(data_ & TicksMask); }
    constexpr DateTimeKind Kind() const noexcept {
        const std::uint64_t flags = data_ & FlagsMask;
        return flags == 0 ? DateTimeKind::Unspecified : (flags == UtcFlag ? DateTimeKind::Utc : DateTimeKind::Local);
    }
    // The same ticks with another kind (the daylight flag is dropped).
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind);

    int Year() const noexcept;
    int Month() const noexcept;
    int Day() const noexcept;
    int Hour() const noexcept { return static_cast<int>(Ticks() / TimeSpan::TicksPerHour % 24); }
    int Minute() const noexcept { return static_cast<int>(Ticks() / TimeSpan::TicksPerMinute % 60); }
    int Second() const noexcept { return static_cast<int>(Ticks() / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const noexcept { return static_cast<int>(Ticks() / TimeSpan::TicksPerMillisecond % 1000); }
    Runtime::DayOfWeek DayOfWeek() const noexcept;
    // 1..366.
    int DayOfYear() const noexcept;
    // Midnight of the same day, same kind.
    DateTime Date() const noexcept;
    TimeSpan TimeOfDay() const noexcept { return TimeSpan(Ticks() % TimeSpan::TicksPerDay); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // Unspecified values are taken as local by ToUniversalTime and as UTC by ToLocalTime. Results beyond the
    // valid range are clamped to MinValue/MaxValue.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    // Local minus UTC for this value's wall-clock reading: zero for UTC values, the system zone's offset for
    // local and unspecified ones.
    TimeSpan UtcOffset() const;

    std::int64_t ToBinary() const;
    // Throws ArgumentError("dateData") when the ticks are out of range.
    static DateTime FromBinary(std::int64_t dateData);

    std::int64_t ToUnixTimeSeconds() const noexcept;
    std::int64_t ToUnixTimeMilliseconds() const noexcept;
    // UTC results; ArgumentOutOfRangeError outside years 1..9999.
    static DateTime FromUnixTimeSeconds(std::int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);

    // The kind is kept. Results outside the valid range throw ArgumentOutOfRangeError.
    DateTime Add(TimeSpan value) const;
    DateTime AddTicks(std::int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is clamped to the end of the resulting month (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    TimeSpan Subtract(DateTime value) const noexcept { return TimeSpan(Ticks() - value.Ticks()); }
    DateTime Subtract(TimeSpan value) const;

    // The invariant general form "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    // A standard format (one letter: d D f F g G m M o O r R s t T u U y Y) or a custom pattern (yyyy, MM,
    // dd, HH, hh, mm, ss, f..fffffff, F..FFFFFFF, tt, K, z..zzz, ddd/dddd and MMM/MMMM names, quoted literals,
    // \ escapes), in the invariant culture. An unknown standard letter or a bad pattern throws FormatError.
    std::string ToString(std::string_view format) const;

    // Invariant parsing of "yyyy-MM-dd[(T| )HH:mm[:ss[.fraction]]][Z|+hh:mm|-hh:mm|+hhmm|+hh]" and of
    // "MM/dd/yyyy[ HH:mm[:ss[.fraction]]][ AM| PM]" (one- or two-digit month, day and hour), surrounded by
    // optional white space. A value with a zone designator becomes the corresponding local time (kind Local);
    // one without is unspecified. Parse throws FormatError; TryParse sets the result to MinValue on failure.
    static DateTime Parse(std::string_view text);
    static bool TryParse(std::string_view text, DateTime& result);

    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Subtract(b); }
    friend TimeSpan operator-(DateTime a, DateTime b) noexcept { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
    DateTime& operator-=(TimeSpan value) { return *this = Subtract(value); }

    friend constexpr bool operator==(const DateTime& a, const DateTime& b) noexcept { return a.Ticks() == b.Ticks(); }
    friend constexpr std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) noexcept {
        return a.Ticks() <=> b.Ticks();
    }

private:
    static constexpr std::uint64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFFULL;
    static constexpr std::uint64_t FlagsMask = 0xC000'0000'0000'0000ULL;
    static constexpr std::uint64_t UtcFlag = 0x4000'0000'0000'0000ULL;
    static constexpr std::uint64_t LocalFlag = 0x8000'0000'0000'0000ULL;
    // Local, and in the daylight occurrence of a repeated hour.
    static constexpr std::uint64_t LocalAmbiguousDstFlag = 0xC000'0000'0000'0000ULL;

    struct RawTag {};
    constexpr DateTime(std::uint64_t data, RawTag) noexcept : data_(data) {}
    static constexpr DateTime FromRaw(std::int64_t ticks, std::uint64_t flags) noexcept {
        return DateTime(static_cast<std::uint64_t>(ticks) | flags, RawTag{});
    }
    static DateTime LocalFromUtcTicks(std::int64_t utcTicks);
    std::int64_t LocalOffsetTicks() const;
    struct CivilDate {
        int year;
        int month;
        int day;
        int dayOfYear;
    };
    CivilDate Civil() const noexcept;

    std::uint64_t data_ = 0;
};

inline constexpr DateTime DateTime::MinValue = DateTime::FromRaw(0, 0);
inline constexpr DateTime DateTime::MaxValue = DateTime::FromRaw(DateTime::MaxTicks, 0);
inline constexpr DateTime DateTime::UnixEpoch = DateTime::FromRaw(DateTime::UnixEpochTicks, DateTime::UtcFlag);

} // namespace Runtime

template <> struct std::hash<Runtime::DateTime> {
    std::size_t operator()(Runtime::DateTime value) const noexcept { return std::hash<std::int64_t>{}(value.Ticks()); }
};
