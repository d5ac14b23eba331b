/*
 * Checks how TimeSpan splits a signed tick count into components, converts it to fractional totals
 * and back, does checked arithmetic and prints its constant text form. Ten thousand ticks make a
 * millisecond and 10,000,000 a second. The tests share no state, and several probe the ends of the
 * 64-bit range, where the rounding and overflow rules show.
 */
#include "runtime/TimeSpan.h"

#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Runtime {
namespace {

TEST(TimeSpanTest, ComponentsTruncateAndCarryTheSign) {
    struct Case {
        std::int64_t ticks;
        int days, hours, minutes, seconds, milliseconds;
    };
    // Each nonzero component carries the sign: -15,000,000 ticks is minus 1.5 seconds and reads as
    // -1 second and -500 milliseconds. One tick short of a day reads 23:59:59.999, because the
    // last 9,999 ticks are cut off rather than rounded up.
    const Case cases[] = {
        {TimeSpan(1, 2, 3, 4, 5).Ticks(), 1, 2, 3, 4, 5},
        {TimeSpan(-1, -2, -3, -4, -5).Ticks(), -1, -2, -3, -4, -5},
        {TimeSpan::TicksPerDay - 1, 0, 23, 59, 59, 999},
        {-(TimeSpan::TicksPerSecond * 3 / 2), 0, 0, 0, -1, -500},
        {0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const TimeSpan span(c.ticks);
        EXPECT_EQ(span.Days(), c.days) << c.ticks;
        EXPECT_EQ(span.Hours(), c.hours) << c.ticks;
        EXPECT_EQ(span.Minutes(), c.minutes) << c.ticks;
        EXPECT_EQ(span.Seconds(), c.seconds) << c.ticks;
        EXPECT_EQ(span.Milliseconds(), c.milliseconds) << c.ticks;
    }
}

TEST(TimeSpanTest, TotalsMultiplyByTheReciprocalOfTheUnit) {
    // Dividing by 10000 would give 63700000000000.125; multiplying by 0.0001 gives the next double up, which
    // shows in 17-decimal text.
    EXPECT_EQ(TimeSpan(637000000000001234).TotalMilliseconds(), 63700000000000.13);
    EXPECT_NE(TimeSpan(637000000000001234).TotalMilliseconds(), static_cast<double>(637000000000001234) / 10000.0);
    EXPECT_DOUBLE_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 90, 0).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 90).TotalMinutes(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(-15'000'000).TotalSeconds(), -1.5);
    // The plain product would be about 922337203685477.58, so the exact .0 shows that the total is
    // limited to whole milliseconds at both ends.
    EXPECT_EQ(TimeSpan::MaxValue.TotalMilliseconds(), 922337203685477.0);
    EXPECT_EQ(TimeSpan::MinValue.TotalMilliseconds(), -922337203685477.0);
}

TEST(TimeSpanTest, FactoriesTruncateToWholeTicks) {
    // 1.23456789 ms is 12345.6789 ticks; truncation goes toward zero, so the negative input gives
    // -12345 and not -12346.
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.23456789).Ticks(), 12345);
    EXPECT_EQ(TimeSpan::FromMilliseconds(-1.23456789).Ticks(), -12345);
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan::FromMinutes(0.5).Ticks(), 300'000'000);
    EXPECT_EQ(TimeSpan::FromHours(-2).Ticks(), -2 * TimeSpan::TicksPerHour);
    EXPECT_EQ(TimeSpan::FromDays(0.25).Ticks(), 6 * TimeSpan::TicksPerHour);
}

TEST(TimeSpanTest, FactoriesRejectNaNAndOverflow) {
    try {
        TimeSpan::FromSeconds(std::nan(""));
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "TimeSpan does not accept floating point Not-a-Number values.");
    }
    // The longest span is about 10675199.117 days, so 10675199.2 is a near miss while the other
    // values are far outside the range.
    for (double days : {1e300, -1e300, 10675199.2, std::numeric_limits<double>::infinity()}) {
        try {
            TimeSpan::FromDays(days);
            FAIL() << days;
        } catch (const OverflowError& e) {
            EXPECT_STREQ(e.what(), "TimeSpan overflowed because the duration is too long.");
        }
    }
    // 2^63 ticks is just out of range even though the double compares equal to INT64_MAX.
    EXPECT_THROW(TimeSpan::FromMilliseconds(922337203685477.5808), OverflowError);
}

TEST(TimeSpanTest, ArithmeticThrowsInsteadOfWrapping) {
    EXPECT_EQ(TimeSpan(5) + TimeSpan(-7), TimeSpan(-2));
    EXPECT_EQ(TimeSpan(5) - TimeSpan(7), TimeSpan(-2));
    EXPECT_EQ(-TimeSpan(5), TimeSpan(-5));
    EXPECT_EQ(TimeSpan(-5).Duration(), TimeSpan(5));
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), OverflowError);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), OverflowError);
    // MinValue is -2^63 ticks, and +2^63 is one more than a signed 64-bit integer can hold, so
    // neither negation nor Duration has an answer.
    EXPECT_THROW(-TimeSpan::MinValue, OverflowError);
    EXPECT_THROW(TimeSpan::MinValue.Duration(), OverflowError);
    // The range ends at 5.4775807 seconds past 02:48, so 478 milliseconds is too much and 477
    // still fits.
    EXPECT_THROW(TimeSpan(10675199, 2, 48, 5, 478), ArgumentOutOfRangeError);
    EXPECT_NO_THROW(TimeSpan(10675199, 2, 48, 5, 477));
    EXPECT_LT(TimeSpan(-1), TimeSpan::Zero);
}

TEST(TimeSpanTest, ConstantTextForm) {
    EXPECT_EQ(TimeSpan::Zero.ToString(), "00:00:00");
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5).ToString(), "1.02:03:04.0050000");
    EXPECT_EQ(TimeSpan(-15'000'001).ToString(), "-00:00:01.5000001");
    // The magnitude, 2^63 ticks, has no positive 64-bit counterpart, so formatting can't rely on
    // negating the value first.
    EXPECT_EQ(TimeSpan::MinValue.ToString(), "-10675199.02:48:05.4775808");
    EXPECT_EQ(TimeSpan::MaxValue.ToString(), "10675199.02:48:05.4775807");
}

} // namespace
} // namespace Runtime
