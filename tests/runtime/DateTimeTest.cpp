/*
 * Pins down the date and time value type: calendar fields from tick counts, range checks,
 * arithmetic, Unix time, zone conversion, the 64-bit binary form, and text in both directions.
 * Many tests walk a table of cases and print the failing value. Those built on DateTimeZoneTest
 * run under a chosen time zone, because local readings depend on it. Equality compares ticks and
 * ignores the kind, so tests that care about the kind check it in a separate expectation.
 */
#include "runtime/DateTime.h"

#include "runtime/Errors.h"
#include "tests/support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace Runtime {
namespace {

using TestSupport::CentralEurope;
using TestSupport::ScopedTimeZone;
using TestSupport::UsEastern;

// Lets spans and offsets be written in hours, since TimeSpan is built from ticks.
constexpr std::int64_t Hour = TimeSpan::TicksPerHour;

TEST(DateTimeTest, CalendarFieldsFromTicks) {
    struct Case {
        DateTime value;
        int year, month, day, dayOfYear;
        DayOfWeek dayOfWeek;
    };
    // The rows sit around leap days. 1900 is not a leap year, so 1 March is day 31 + 28 + 1 = 60,
    // while in 2000 day 60 is 29 February itself. The last day of 2020 is number 366, that of 2021
    // number 365.
    const Case cases[] = {
        {DateTime::MinValue, 1, 1, 1, 1, DayOfWeek::Monday},
        {DateTime(2000, 2, 29), 2000, 2, 29, 60, DayOfWeek::Tuesday},
        {DateTime(1900, 3, 1), 1900, 3, 1, 60, DayOfWeek::Thursday},
        {DateTime(2020, 12, 31), 2020, 12, 31, 366, DayOfWeek::Thursday},
        {DateTime(2021, 12, 31), 2021, 12, 31, 365, DayOfWeek::Friday},
        {DateTime(1970, 1, 1), 1970, 1, 1, 1, DayOfWeek::Thursday},
        {DateTime::MaxValue, 9999, 12, 31, 365, DayOfWeek::Friday},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.Year(), c.year) << c.value.Ticks();
        EXPECT_EQ(c.value.Month(), c.month) << c.value.Ticks();
        EXPECT_EQ(c.value.Day(), c.day) << c.value.Ticks();
        EXPECT_EQ(c.value.DayOfYear(), c.dayOfYear) << c.value.Ticks();
        EXPECT_EQ(c.value.DayOfWeek(), c.dayOfWeek) << c.value.Ticks();
    }
    // The maximum is the last tick before year 10000, so each smaller field stands at its top and
    // the time of day is one tick short of a full day.
    const DateTime late = DateTime::MaxValue;
    EXPECT_EQ(late.Hour(), 23);
    EXPECT_EQ(late.Minute(), 59);
    EXPECT_EQ(late.Second(), 59);
    EXPECT_EQ(late.Millisecond(), 999);
    EXPECT_EQ(late.Date(), DateTime(9999, 12, 31));
    EXPECT_EQ(late.TimeOfDay().Ticks(), TimeSpan::TicksPerDay - 1);
    // A second has 10,000,000 ticks, so the last seven digits are the fraction: 0060000 is 6 ms.
    EXPECT_EQ(DateTime(2020, 1, 2, 3, 4, 5, 6).Ticks(), 637135310450060000);
    EXPECT_EQ(DateTime::UnixEpoch.Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime::UnixEpoch.Kind(), DateTimeKind::Utc);
}

TEST(DateTimeTest, ConstructionRejectsDatesThatDoNotExist) {
    struct Case {
        // Wrapped in a function so that the constructor throws inside the try block below and not
        // while the table is being built.
        std::function<void()> make;
        // Empty where the values are wrong as a combination, such as day 29 in February 1900; a
        // name where a single argument is out of range.
        std::string param;
        std::string text;
    };
    const std::string ymd = "Year, Month, and Day parameters describe an un-representable DateTime.";
    const std::string hms = "Hour, Minute, and Second parameters describe an un-representable DateTime.";
    const Case cases[] = {
        {[] { DateTime(1900, 2, 29); }, "", ymd},
        {[] { DateTime(0, 1, 1); }, "", ymd},
        {[] { DateTime(10000, 1, 1); }, "", ymd},
        {[] { DateTime(2020, 13, 1); }, "", ymd},
        {[] { DateTime(2020, 4, 31); }, "", ymd},
        {[] { DateTime(2020, 1, 1, 24, 0, 0); }, "", hms},
        {[] { DateTime(2020, 1, 1, 0, 60, 0); }, "", hms},
        {[] { DateTime(2020, 1, 1, 0, 0, -1); }, "", hms},
        {[] { DateTime(2020, 1, 1, 0, 0, 0, 1000); }, "millisecond", "Valid values are between 0 and 999, inclusive."},
        {[] { DateTime(DateTime::MaxTicks + 1); }, "ticks",
         "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks."},
        {[] { DateTime(-1, DateTimeKind::Utc); }, "ticks",
         "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks."},
    };
    for (const Case& c : cases) {
        try {
            c.make();
            FAIL() << c.text;
        } catch (const ArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.ParamName(), c.param);
            EXPECT_EQ(e.Message(), c.text);
        }
    }
    EXPECT_NO_THROW(DateTime(2000, 2, 29, 23, 59, 59, 999));
}

TEST(DateTimeTest, ComparisonIgnoresTheKind) {
    const DateTime utc(5, DateTimeKind::Utc);
    const DateTime local(5, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    // Equal values must have equal hashes for unordered containers to work, so the hash has to
    // ignore the kind as well.
    EXPECT_EQ(std::hash<DateTime>{}(utc), std::hash<DateTime>{}(local));
    EXPECT_LT(DateTime(4, DateTimeKind::Local), utc);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::SpecifyKind(local, DateTimeKind::Utc).Kind(), DateTimeKind::Utc);
}

TEST(DateTimeTest, ArithmeticKeepsTheKindAndChecksTheRange) {
    const DateTime start(2020, 1, 31, 12, 0, 0, DateTimeKind::Utc);
    // February 2020 has no 31st, so the day is cut to the month's last, the 29th. Thirteen months
    // back is December 2018, which has 31 days, so there the day stays.
    EXPECT_EQ(start.AddMonths(1), DateTime(2020, 2, 29, 12, 0, 0));
    EXPECT_EQ(start.AddMonths(-13), DateTime(2018, 12, 31, 12, 0, 0));
    EXPECT_EQ(DateTime(2020, 2, 29).AddYears(1), DateTime(2021, 2, 28));
    EXPECT_EQ(start.AddMonths(1).Kind(), DateTimeKind::Utc);
    EXPECT_EQ((start + TimeSpan(Hour)).Kind(), DateTimeKind::Utc);
    // One and a half days are 36 hours: from 31 January 12:00 that leads to 2 February 00:00.
    EXPECT_EQ(start.AddDays(1.5), DateTime(2020, 2, 2, 0, 0, 0));
    EXPECT_EQ(DateTime(2020, 2, 2) - start, TimeSpan(36 * Hour));
    EXPECT_EQ(start - TimeSpan(12 * Hour), DateTime(2020, 1, 31));

    // Fractional amounts round to whole milliseconds, half away from zero.
    const DateTime base(2020, 1, 1);
    // 0.4999 ms rounds to nothing, while exactly half a millisecond below becomes a full one,
    // 10,000 ticks, in the direction of its sign.
    EXPECT_EQ(base.AddSeconds(0.0004999).Ticks() - base.Ticks(), 0);
    EXPECT_EQ(base.AddSeconds(0.0005).Ticks() - base.Ticks(), TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(base.AddSeconds(-0.0005).Ticks() - base.Ticks(), -TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(base.AddMilliseconds(1.4).Ticks() - base.Ticks(), TimeSpan::TicksPerMillisecond);

    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::MinValue - TimeSpan(1), ArgumentOutOfRangeError);
    // Adds the largest span to the largest date, which has to be reported as out of range and must
    // not wrap round to some valid date.
    EXPECT_THROW(DateTime::MaxValue + TimeSpan::MaxValue, ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::MinValue.AddDays(-1), ArgumentOutOfRangeError);
    EXPECT_THROW(base.AddDays(1e10), ArgumentOutOfRangeError);
    // NaN compares false with both limits, so a range check that only looks for values too small
    // or too large would let it through.
    EXPECT_THROW(base.AddDays(std::nan("")), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), ArgumentOutOfRangeError);
}

TEST(DateTimeTest, UnixTimeTruncatesTowardZero) {
    struct Case {
        DateTime value;
        std::int64_t seconds;
        std::int64_t milliseconds;
    };
    const std::int64_t epoch = DateTime::UnixEpochTicks;
    // The rows before the epoch tell truncation from flooring. 15,000,000 ticks before it is -1.5
    // s, which gives -1 and not -2; 15,000 ticks before it is -1.5 ms, which gives -1 ms and 0 s.
    const Case cases[] = {
        {DateTime(epoch + 19'000'000, DateTimeKind::Utc), 1, 1900},
        {DateTime(epoch - 15'000'000, DateTimeKind::Utc), -1, -1500},
        {DateTime(epoch - 15'000, DateTimeKind::Utc), 0, -1},
        {DateTime(2020, 1, 2, 3, 4, 5, DateTimeKind::Utc), 1577934245, 1577934245000},
        {DateTime::MinValue, -62135596800, -62135596800000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToUnixTimeSeconds(), c.seconds) << c.value.Ticks();
        EXPECT_EQ(c.value.ToUnixTimeMilliseconds(), c.milliseconds) << c.value.Ticks();
    }
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(-1), DateTime(1969, 12, 31, 23, 59, 59));
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1577934245).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1500), DateTime(1970, 1, 1, 0, 0, 1, 500));
    // The last second of year 9999, so one more leaves the range. At the lower end MinValue is
    // -62135596800000 ms, as in the table, and one millisecond less is refused.
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(253402300799), DateTime(9999, 12, 31, 23, 59, 59));
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(253402300800), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::FromUnixTimeMilliseconds(-62135596800001), ArgumentOutOfRangeError);
}

// GoogleTest builds a new fixture for each test, so every test body starts in the Central European
// zone, even after another test has switched zones. That zone is one hour ahead of UTC in winter
// and two in summer; in 2020 it changes on 29 March and 25 October.
class DateTimeZoneTest : public ::testing::Test {
protected:
    ScopedTimeZone zone_{CentralEurope};
};

TEST_F(DateTimeZoneTest, ConvertsWithTheOffsetValidAtThatInstant) {
    struct Case {
        DateTime local;
        DateTime utc;
    };
    // Noon is 11:00 UTC in January and 10:00 UTC in July. On 25 October 01:59:59 is still daylight
    // time, so two hours come off and the result falls on the day before, while 03:00 is standard
    // time and loses one hour.
    const Case cases[] = {
        {DateTime(2020, 1, 15, 12, 0, 0, DateTimeKind::Local), DateTime(2020, 1, 15, 11, 0, 0)},
        {DateTime(2020, 7, 15, 12, 0, 0, DateTimeKind::Local), DateTime(2020, 7, 15, 10, 0, 0)},
        // The hour skipped in spring takes the standard offset.
        {DateTime(2020, 3, 29, 2, 30, 0, DateTimeKind::Local), DateTime(2020, 3, 29, 1, 30, 0)},
        // The hour repeated in autumn is read as standard time.
        {DateTime(2020, 10, 25, 2, 30, 0, DateTimeKind::Local), DateTime(2020, 10, 25, 1, 30, 0)},
        {DateTime(2020, 10, 25, 3, 0, 0, DateTimeKind::Local), DateTime(2020, 10, 25, 2, 0, 0)},
        {DateTime(2020, 10, 25, 1, 59, 59, DateTimeKind::Local), DateTime(2020, 10, 24, 23, 59, 59)},
    };
    for (const Case& c : cases) {
        const DateTime utc = c.local.ToUniversalTime();
        EXPECT_EQ(utc, c.utc) << c.local.ToString();
        EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
        // Unspecified values are taken as local.
        EXPECT_EQ(DateTime::SpecifyKind(c.local, DateTimeKind::Unspecified).ToUniversalTime(), c.utc);
    }
    const DateTime summer = DateTime(2020, 7, 15, 10, 0, 0, DateTimeKind::Utc).ToLocalTime();
    EXPECT_EQ(summer, DateTime(2020, 7, 15, 12, 0, 0));
    EXPECT_EQ(summer.Kind(), DateTimeKind::Local);
    EXPECT_EQ(summer.UtcOffset(), TimeSpan(2 * Hour));
    // An Unspecified value is taken as UTC in this direction, the reverse of ToUniversalTime, so
    // midnight in July becomes 02:00.
    EXPECT_EQ(DateTime(2020, 7, 15).ToLocalTime(), DateTime(2020, 7, 15, 2, 0, 0));
}

TEST_F(DateTimeZoneTest, BothOccurrencesOfTheRepeatedHourRoundTrip) {
    // The clock goes back from 03:00 to 02:00 at 01:00 UTC, so half an hour before and half an
    // hour after that moment both read 02:30.
    const DateTime daylight(2020, 10, 25, 0, 30, 0, DateTimeKind::Utc);
    const DateTime standard(2020, 10, 25, 1, 30, 0, DateTimeKind::Utc);
    const DateTime fromDaylight = daylight.ToLocalTime();
    const DateTime fromStandard = standard.ToLocalTime();
    EXPECT_EQ(fromDaylight, DateTime(2020, 10, 25, 2, 30, 0));
    EXPECT_EQ(fromStandard, DateTime(2020, 10, 25, 2, 30, 0));
    // Both local values have the same ticks and kind, so each must also carry which occurrence it
    // came from. A 02:30 built from calendar fields has no such mark and is read as standard time.
    EXPECT_EQ(fromDaylight.ToUniversalTime(), daylight);
    EXPECT_EQ(fromStandard.ToUniversalTime(), standard);
    EXPECT_EQ(fromDaylight.UtcOffset(), TimeSpan(2 * Hour));
    EXPECT_EQ(fromDaylight.ToString("o"), "2020-10-25T02:30:00.0000000+02:00");
    EXPECT_EQ(fromStandard.ToString("o"), "2020-10-25T02:30:00.0000000+01:00");
    // The mark has to survive the binary form too. That form holds the UTC instant for local
    // values, and the two instants differ by an hour.
    EXPECT_EQ(DateTime::FromBinary(fromDaylight.ToBinary()).ToUniversalTime(), daylight);
    EXPECT_EQ(DateTime::FromBinary(fromStandard.ToBinary()).ToUniversalTime(), standard);
}

TEST_F(DateTimeZoneTest, BinaryFormKeepsKindAndUtcInstant) {
    struct Case {
        DateTime value;
        std::int64_t binary;
    };
    // Ticks take the low 62 bits and the kind the two above: none set for Unspecified,
    // 0x4000000000000000 for Utc, the sign bit for Local. A Local value stores its UTC ticks, so
    // 12:00 in January is -2^63 + 637146828000000000, the same ticks as the 11:00 row before it.
    const Case cases[] = {
        {DateTime::MinValue, 0},
        {DateTime(0, DateTimeKind::Utc), 0x4000000000000000},
        {DateTime::MaxValue, 3155378975999999999},
        {DateTime(DateTime::MaxTicks, DateTimeKind::Utc), 0x4000000000000000 | 3155378975999999999},
        {DateTime(2020, 1, 15, 11, 0, 0), 637146828000000000},
        {DateTime(2020, 1, 15, 12, 0, 0, DateTimeKind::Local), -8586225208854775808},
        // UTC equivalent one hour below zero, stored as 2^62 - 1 h.
        {DateTime(0, DateTimeKind::Local), -4611686054427387904},
        {DateTime(DateTime::MaxTicks, DateTimeKind::Local), -6067993096854775809},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToBinary(), c.binary) << c.value.ToString("o");
        const DateTime back = DateTime::FromBinary(c.binary);
        // Compared by ticks and kind separately, because equality alone would accept a value that
        // came back with the wrong kind.
        EXPECT_EQ(back.Ticks(), c.value.Ticks()) << c.binary;
        EXPECT_EQ(back.Kind(), c.value.Kind()) << c.binary;
    }
}

TEST_F(DateTimeZoneTest, LocalBinaryFormIsReadInTheCurrentZone) {
    const std::int64_t written = DateTime(2020, 1, 15, 12, 0, 0, DateTimeKind::Local).ToBinary();
    // The value was written as 11:00 UTC. Read in a zone five hours behind UTC it becomes 06:00,
    // the same instant on another clock.
    zone_.Set(UsEastern);
    const DateTime read = DateTime::FromBinary(written);
    EXPECT_EQ(read, DateTime(2020, 1, 15, 6, 0, 0));
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);

    // West of Greenwich the ends of the range travel beyond it and still come back.
    for (const std::int64_t ticks : {DateTime::MinTicks, DateTime::MaxTicks}) {
        const DateTime local(ticks, DateTimeKind::Local);
        const DateTime back = DateTime::FromBinary(local.ToBinary());
        EXPECT_EQ(back.Ticks(), ticks);
        EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    }
    // The stored UTC time lies five hours, or 180,000,000,000 ticks, past the maximum. That is
    // allowed for Local values because the way back subtracts the same five hours.
    EXPECT_EQ(DateTime(DateTime::MaxTicks, DateTimeKind::Local).ToBinary(), -6067992880854775809);

    // A stored UTC time whose local reading falls before year 1 wraps into the first day rather than failing.
    const DateTime wrapped = DateTime::FromBinary(-9223372018854775808); // 0001-01-01 00:30 UTC, local kind
    // 00:30 less five hours is 19:30 on the day before, which does not exist in year 1, so the
    // time of day is kept and the date stays 1 January.
    EXPECT_EQ(wrapped, DateTime(1, 1, 1, 19, 30, 0));
}

TEST(DateTimeTest, FromBinaryRejectsTicksOutOfRange) {
    // One tick past the maximum without a kind, the same marked as Utc, and the largest 62-bit
    // number. The sign bit is clear in the last one, so it is not read as a local time just below
    // zero, which the Local rows above do allow.
    for (const std::int64_t data : {DateTime::MaxTicks + 1, 0x4000000000000000 | (DateTime::MaxTicks + 1),
                                    static_cast<std::int64_t>(0x3FFFFFFFFFFFFFFF)}) {
        try {
            DateTime::FromBinary(data);
            FAIL() << data;
        } catch (const ArgumentError& e) {
            EXPECT_EQ(e.ParamName(), "dateData");
            EXPECT_EQ(e.Message(), "The binary data must result in a DateTime with ticks between "
                                   "DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
        }
    }
}

TEST_F(DateTimeZoneTest, InvariantTextForms) {
    // Three values for the formats below. The third is at 13 hours so that 12-hour and 24-hour
    // patterns give different text.
    const DateTime utc(2020, 1, 2, 3, 4, 5, 6, DateTimeKind::Utc);
    const DateTime local(2020, 1, 2, 3, 4, 5, 6, DateTimeKind::Local);
    const DateTime plain(2020, 1, 2, 13, 4, 5, 6);
    struct Case {
        DateTime value;
        std::string format;
        std::string text;
    };
    // A lone letter picks a standard form, so a pattern of one letter needs a percent sign, as in
    // "%h". The "R" form converts local 03:04:05 to 02:04:05 GMT, whereas "u" appends Z to the
    // fields as they are. Capital F drops trailing zeros, and with no fraction left the point goes
    // as well.
    const Case cases[] = {
        {plain, "", "01/02/2020 13:04:05"},
        {utc, "o", "2020-01-02T03:04:05.0060000Z"},
        {local, "O", "2020-01-02T03:04:05.0060000+01:00"},
        {plain, "o", "2020-01-02T13:04:05.0060000"},
        {utc, "yyyy-MM-ddTHH:mm:ssZ", "2020-01-02T03:04:05Z"},
        {plain, "s", "2020-01-02T13:04:05"},
        {plain, "u", "2020-01-02 13:04:05Z"},
        {plain, "d", "01/02/2020"},
        {plain, "g", "01/02/2020 13:04"},
        {plain, "t", "13:04"},
        {plain, "D", "Thursday, 02 January 2020"},
        {local, "R", "Thu, 02 Jan 2020 02:04:05 GMT"},
        {plain, "h:mm tt", "1:04 PM"},
        {plain, "%h", "1"},
        {plain, "HH:mm:ss.fff", "13:04:05.006"},
        {plain, "ss.FFFF", "05.006"},
        {DateTime(2020, 1, 2), "HH:mm:ss.FFF", "00:00:00"},
        {plain, "'at' HH\\h", "at 13h"},
        {plain, "yy y yyyyy MMM ddd", "20 20 02020 Jan Thu"},
        {local, "zzz zz z K", "+01:00 +01 +1 +01:00"},
        {utc, "zzz K", "+00:00 Z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToString(c.format), c.text) << c.format;
    }
    EXPECT_EQ(plain.ToString(), "01/02/2020 13:04:05");
    // An unknown letter, eight fraction digits where ticks resolve seven, an unclosed quote, and
    // an escape and a percent sign with nothing after them.
    for (const char* bad : {"Q", "ffffffff", "'open", "\\", "%"}) {
        EXPECT_THROW(plain.ToString(bad), FormatError) << bad;
    }
}

TEST_F(DateTimeZoneTest, ParsesIsoAndInvariantForms) {
    struct Case {
        std::string text;
        DateTime value;
        DateTimeKind kind;
    };
    // Offsets go through UTC: 03:04:05+02:00 is 01:04:05 UTC and 02:04:05 local. Fractions finer
    // than a tick are rounded with exact halves going to the even tick: half a tick gives 0, one
    // and a half give 2, and 0.51 of a tick gives 1.
    const Case cases[] = {
        // A zone designator gives the corresponding local time.
        {"2020-01-02T03:04:05Z", DateTime(2020, 1, 2, 4, 4, 5), DateTimeKind::Local},
        {"2020-07-02T03:04:05Z", DateTime(2020, 7, 2, 5, 4, 5), DateTimeKind::Local},
        {"2020-01-02T03:04:05+02:00", DateTime(2020, 1, 2, 2, 4, 5), DateTimeKind::Local},
        {"2020-01-02T03:04:05-0130", DateTime(2020, 1, 2, 5, 34, 5), DateTimeKind::Local},
        {"2020-01-02T03:04:05.0060000", DateTime(2020, 1, 2, 3, 4, 5, 6), DateTimeKind::Unspecified},
        {"2020-01-02T03:04:05.00000005", DateTime(637135310450000000), DateTimeKind::Unspecified},
        {"2020-01-02T03:04:05.00000015", DateTime(637135310450000002), DateTimeKind::Unspecified},
        {"2020-01-02T03:04:05.000000051", DateTime(637135310450000001), DateTimeKind::Unspecified},
        {" 2020-1-2 ", DateTime(2020, 1, 2), DateTimeKind::Unspecified},
        {"2020-01-02 03:04", DateTime(2020, 1, 2, 3, 4, 0), DateTimeKind::Unspecified},
        {"01/02/2020 13:04:05", DateTime(2020, 1, 2, 13, 4, 5), DateTimeKind::Unspecified},
        {"1/2/2020 1:04:05 PM", DateTime(2020, 1, 2, 13, 4, 5), DateTimeKind::Unspecified},
        {"1/2/2020 12:04 AM", DateTime(2020, 1, 2, 0, 4, 0), DateTimeKind::Unspecified},
        {"01/02/2020", DateTime(2020, 1, 2), DateTimeKind::Unspecified},
    };
    for (const Case& c : cases) {
        DateTime parsed;
        // Asserted, since comparing ticks and kind makes sense only for a text that was accepted.
        ASSERT_TRUE(DateTime::TryParse(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed.Ticks(), c.value.Ticks()) << c.text;
        EXPECT_EQ(parsed.Kind(), c.kind) << c.text;
    }
    // This is before the clock change of that day, so the text ends in the daylight offset, and
    // reading it back has to arrive at the same local time.
    const DateTime local(2020, 10, 25, 1, 2, 3, 4, DateTimeKind::Local);
    EXPECT_EQ(DateTime::Parse(local.ToString("o")), local);
}

TEST(DateTimeTest, ParseRejectsMalformedAndImpossibleDates) {
    // Some of these fail for less visible reasons: the month comes first in slash dates, so 13/01
    // has no valid month; 13:00 cannot be combined with PM; and midnight of the first day at
    // +01:00 lies an hour before the smallest value.
    for (const char* text : {"", "abc", "2020-02-30", "2020-13-01", "2020-01-02T24:00", "2020-01-02T03:04:05X",
                             "2020-01-02T03:04:05.", "13/01/2020", "1/2/2020 13:00 PM", "0000-01-01",
                             "0001-01-01T00:00:00+01:00", "2020-01-02T03:04:05+15:00", "20-01-02", "2020/01/02"}) {
        // Starts with a real date and the Utc kind, so the checks show that a failed TryParse
        // resets both and does not leave the old value in place.
        DateTime parsed(2020, 1, 2, DateTimeKind::Utc);
        EXPECT_FALSE(DateTime::TryParse(text, parsed)) << text;
        EXPECT_EQ(parsed.Ticks(), 0) << text;
        EXPECT_EQ(parsed.Kind(), DateTimeKind::Unspecified) << text;
    }
    try {
        DateTime::Parse("abc");
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "String 'abc' was not recognized as a valid DateTime.");
    }
}

TEST(DateTimeTest, ClockReadingsHaveTheirKinds) {
    const DateTime utc = DateTime::UtcNow();
    const DateTime local = DateTime::Now();
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // A loose bound that still catches a default value, in year 1, or a clock stuck at the Unix
    // epoch.
    EXPECT_GT(utc.Year(), 2020);
    // The two readings are taken within a second of each other.
    EXPECT_LT((local.ToUniversalTime() - utc).Duration(), TimeSpan(TimeSpan::TicksPerSecond));
    EXPECT_EQ(DateTime::Today(), local.Date());
}

} // namespace
} // namespace Runtime
