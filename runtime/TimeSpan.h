#pragma once
// TimeSpan: a signed duration counted in 100-nanosecond ticks, with conversions to and from days, hours,
// minutes, seconds and milliseconds.
//
// The components (Days, Hours 0..23, Minutes, Seconds, Milliseconds) are taken by truncation and are negative
// for a negative span. The Total* values multiply the tick count by the reciprocal of the unit instead of dividing
// by the unit; their last bits (and therefore their "F17" text) follow from that and are kept as tested. The From*
// factories of a double truncate toward zero to whole ticks; they do not round to milliseconds. Arithmetic that leaves
// the 64-bit range throws OverflowError instead of wrapping.
//
// Thread safety: a value type; any thread.

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace Runtime {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    static const TimeSpan Zero;
    static const TimeSpan MaxValue;
    static const TimeSpan MinValue;

    constexpr TimeSpan() noexcept = default;
    constexpr explicit TimeSpan(std::int64_t ticks) noexcept : ticks_(ticks) {}
    // Throws ArgumentOutOfRangeError when the total does not fit the tick range.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    constexpr std::int64_t Ticks() const noexcept { return ticks_; }
    constexpr int Days() const noexcept { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const noexcept { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const noexcept { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const noexcept { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const noexcept { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

    double TotalDays() const noexcept;
    double TotalHours() const noexcept;
    double TotalMinutes() const noexcept;
    double TotalSeconds() const noexcept;
    // Clamped to the whole milliseconds that the tick range can hold, so that FromMilliseconds takes back every
    // total it gives.
    double TotalMilliseconds() const noexcept;

    // value × unit in ticks, truncated toward zero. NaN throws ArgumentError; a result outside the tick range
    // throws OverflowError.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(std::int64_t ticks) noexcept { return TimeSpan(ticks); }

    // Overflow throws OverflowError.
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    TimeSpan Negate() const;
    // The absolute value; MinValue throws OverflowError.
    TimeSpan Duration() const;

    // The constant form "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;

    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Add(b); }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Subtract(b); }
    TimeSpan operator-() const { return Negate(); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }

    friend constexpr bool operator==(const TimeSpan& a, const TimeSpan& b) noexcept = default;
    friend constexpr auto operator<=>(const TimeSpan& a, const TimeSpan& b) noexcept = default;

private:
    std::int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};

} // namespace Runtime

template <> struct std::hash<Runtime::TimeSpan> {
    std::size_t operator()(Runtime::TimeSpan span) const noexcept { return std::hash<std::int64_t>{}(span.Ticks()); }
};
