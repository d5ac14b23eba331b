/*
 * Turns durations into a signed 64-bit count of ticks and back into fractional units or text.
 * Whole-number parts are summed in 64-bit integers, while the From functions share one double
 * conversion that truncates to whole ticks. Results that do not fit are reported by an exception
 * rather than wrapped, and a value is range-checked before it is cast or scaled to ticks.
 */
#include "runtime/TimeSpan.h"

#include "runtime/Errors.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace Runtime {
namespace {

constexpr const char* TooLong = "TimeSpan overflowed because the duration is too long.";

// The Total functions multiply by these rounded reciprocals, so a result can differ in its last
// bits from a true division.
constexpr double MillisecondsPerTick = 1.0 / TimeSpan::TicksPerMillisecond;
constexpr double SecondsPerTick = 1.0 / TimeSpan::TicksPerSecond;
constexpr double MinutesPerTick = 1.0 / TimeSpan::TicksPerMinute;
constexpr double HoursPerTick = 1.0 / TimeSpan::TicksPerHour;
constexpr double DaysPerTick = 1.0 / TimeSpan::TicksPerDay;

// Integer division truncates toward zero, so either bound times TicksPerMillisecond still fits in
// 64 bits.
constexpr std::int64_t MaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr std::int64_t MinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;

// Converts `value` units of `scale` ticks each, dropping any part of a tick: 1.9 ticks become 1
// and -1.9 become -1. Infinities fail the range test and overflow.
TimeSpan Interval(double value, double scale) {
    if (std::isnan(value)) {
        throw ArgumentError("TimeSpan does not accept floating point Not-a-Number values.");
    }
    const double ticks = value * scale;
    // 2^63 itself does not fit either; the comparison is against the exact double bound.
    if (!(ticks < 9223372036854775808.0) || ticks < -9223372036854775808.0) {
        throw OverflowError(TooLong);
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

} // namespace

// Parts may be negative or beyond their usual range, as only the sum counts: (1, -30, 0) gives
// 3600 - 1800 = 1800 seconds. Each is widened before multiplying, because 1000000 hours * 3600
// would already overflow an int.
TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
    const std::int64_t total =
        static_cast<std::int64_t>(hours) * 3600 + static_cast<std::int64_t>(minutes) * 60 + seconds;
    // Dividing the limits keeps the test itself from overflowing, which multiplying first would
    // not.
    if (total > INT64_MAX / TicksPerSecond || total < INT64_MIN / TicksPerSecond) {
        throw ArgumentOutOfRangeError({}, TooLong);
    }
    ticks_ = total * TicksPerSecond;
}

// Sums to milliseconds before scaling to ticks: (1, 2, 0, 0, 500) gives 93600 seconds, then
// 93600500 milliseconds.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Every term fits easily: |days| * 86400000 < 2^31 * 2^27.
    const std::int64_t total = (static_cast<std::int64_t>(days) * 86400 + static_cast<std::int64_t>(hours) * 3600 +
                                static_cast<std::int64_t>(minutes) * 60 + seconds) *
                                   1000 +
                               milliseconds;
    if (total > MaxMilliseconds || total < MinMilliseconds) {
        throw ArgumentOutOfRangeError({}, TooLong);
    }
    ticks_ = total * TicksPerMillisecond;
}

// A double holds 53 significant bits, so very large tick counts are rounded here and in the other
// Total functions.
double TimeSpan::TotalDays() const noexcept {
    return static_cast<double>(ticks_) * DaysPerTick;
}
double TimeSpan::TotalHours() const noexcept {
    return static_cast<double>(ticks_) * HoursPerTick;
}
double TimeSpan::TotalMinutes() const noexcept {
    return static_cast<double>(ticks_) * MinutesPerTick;
}
double TimeSpan::TotalSeconds() const noexcept {
    return static_cast<double>(ticks_) * SecondsPerTick;
}

double TimeSpan::TotalMilliseconds() const noexcept {
    const double total = static_cast<double>(ticks_) * MillisecondsPerTick;
    // Near the limits the quotient can pass these bounds, through rounding or the fraction their
    // integer division dropped, so it is clamped to them.
    if (total > static_cast<double>(MaxMilliseconds)) {
        return static_cast<double>(MaxMilliseconds);
    }
    if (total < static_cast<double>(MinMilliseconds)) {
        return static_cast<double>(MinMilliseconds);
    }
    return total;
}

// Fractions are accepted: 1.5 days gives 36 hours.
TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, static_cast<double>(TicksPerDay));
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, static_cast<double>(TicksPerHour));
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, static_cast<double>(TicksPerMinute));
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, static_cast<double>(TicksPerSecond));
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, static_cast<double>(TicksPerMillisecond));
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    std::int64_t result = 0;
    // The builtin reports overflow as a flag, where a plain signed addition would be undefined
    // behaviour.
    if (__builtin_add_overflow(ticks_, other.ticks_, &result)) {
        throw OverflowError(TooLong);
    }
    return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t result = 0;
    // Not the same as adding the negation: -1 minus the minimum is exactly INT64_MAX and succeeds,
    // though the minimum cannot be negated.
    if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) {
        throw OverflowError(TooLong);
    }
    return TimeSpan(result);
}

TimeSpan TimeSpan::Negate() const {
    // The minimum is -2^63, and +2^63 is one more than the type can hold.
    if (ticks_ == INT64_MIN) {
        throw OverflowError("Negating the minimum value of a twos complement number is invalid.");
    }
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const {
    if (ticks_ == INT64_MIN) {
        throw OverflowError("The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
                            "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    }
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

// Writes an optional sign, days only when non-zero, the time of day, then a fraction only when
// non-zero. Minus 1 day 2:03:04 gives "-1.02:03:04", and zero gives "00:00:00".
std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so that MinValue needs no special case.
    const bool negative = ticks_ < 0;
    // Unsigned subtraction wraps by definition, so the minimum yields 2^63.
    const std::uint64_t magnitude = negative ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(ticks_)
                                             : static_cast<std::uint64_t>(ticks_);
    const std::uint64_t days = magnitude / TicksPerDay;
    const std::uint64_t timeOfDay = magnitude % TicksPerDay;
    const std::uint64_t fraction = timeOfDay % TicksPerSecond;
    std::string text = negative ? "-" : "";
    if (days != 0) {
        text += fmt::format("{}.", days);
    }
    // Hours need no modulo because timeOfDay is under a day; minutes do, as 3:05 is 185 minutes
    // and 185 % 60 = 5.
    text += fmt::format("{:02}:{:02}:{:02}", timeOfDay / TicksPerHour, timeOfDay / TicksPerMinute % 60,
                        timeOfDay / TicksPerSecond % 60);
    if (fraction != 0) {
        // Zero padding keeps the place value: 5000 ticks print as ".0005000".
        text += fmt::format(".{:07}", fraction);
    }
    return text;
}

} // namespace Runtime
