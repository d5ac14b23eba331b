/*
 * Checks the text forms of numbers in both directions: ToString with a format against exact
 * strings, and the Parse and TryParse families against exact values, error types and messages.
 * Most tests walk a table and stream the expected text or the input into the failure message, so a
 * failing row names itself. The last test joins the two halves by writing random values and
 * reading them back. The tests share only constants and a row type, so they can run in any order.
 */
#include "runtime/NumberText.h"

#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>

namespace Runtime {
namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
// Used here only as input to ToString. Parsed NaNs are checked with std::isnan, because NaN
// compares unequal even to itself.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// One row of the tables that turn doubles into text. An empty format is a valid entry and gives
// the same text as "R" would in the rows that use it.
struct DoubleCase {
    double value;
    const char* format;
    const char* text;
};

// "R" takes the fewest digits that still identify the double, then chooses the layout from the
// exponent. 1e15 has one digit and exponent 15, so it becomes 1E+15; 1234567890123456.0 has the
// same exponent but sixteen digits, so it stays plain. On the small side 0.0001 is still plain and
// 0.00001 becomes 1E-05. The exponent is padded to two digits, and its letter follows the case of
// the format.
TEST(NumberTextTest, DoubleShortestRoundTripForm) {
    const DoubleCase cases[] = {
        {0.1, "R", "0.1"},
        {1e-7, "R", "1E-07"},
        {1e20, "R", "1E+20"},
        {5.0, "R", "5"},
        {-60.0, "R", "-60"},
        {-0.0, "R", "-0"},
        {0.0, "R", "0"},
        {1.5e-5, "R", "1.5E-05"},
        {0.0001, "R", "0.0001"},
        {0.00001, "R", "1E-05"},
        {123456789012345.0, "R", "123456789012345"},
        // Plain while the exponent is below 15, or below the number of digits when there are more.
        {1e14, "R", "100000000000000"},
        {1e15, "R", "1E+15"},
        {1e16, "R", "1E+16"},
        {1e17, "R", "1E+17"},
        {1234567890123456.0, "R", "1234567890123456"},
        {12345678901234568.0, "R", "12345678901234568"},
        {123456789012345680.0, "R", "1.2345678901234568E+17"},
        {0.30000000000000004, "R", "0.30000000000000004"},
        {3.141592653589793, "", "3.141592653589793"},
        {DBL_MAX, "R", "1.7976931348623157E+308"},
        {-DBL_MAX, "G", "-1.7976931348623157E+308"},
        {5e-324, "R", "5E-324"},
        {1e-7, "r", "1e-07"},
        {NaN, "R", "NaN"},
        {Inf, "R", "Infinity"},
        {-Inf, "", "-Infinity"},
        // NaN and the infinities do not look at the format.
        {NaN, "Q", "NaN"},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.text) << c.text;
    }
}

// A float gets the digits that identify it among floats, not among doubles, so 0.1f is 0.1 and a
// third needs eight digits. The change to scientific form also comes earlier: 1e7f is 1E+07, while
// 12345678.0f, with the same exponent but eight digits, stays plain.
TEST(NumberTextTest, FloatShortestRoundTripForm) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.5e-5f, "1.5E-05"},
        {1234567.0f, "1234567"},
        {12345678.0f, "12345678"},
        {16777216.0f, "16777216"},
        // Plain while the exponent is below 7, or below the number of digits when there are more.
        {1e6f, "1000000"},
        {1e7f, "1E+07"},
        {1e8f, "1E+08"},
        {1e9f, "1E+09"},
        {1.0f / 3.0f, "0.33333334"},
        {FLT_MAX, "3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {-0.0f, "-0"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToString(c.value, "R"), c.text) << c.text;
        // Leaving the format out must give the same text as "R".
        EXPECT_EQ(ToString(c.value), c.text) << c.text;
    }
    // Seven digits are one fewer than this float needs, so the final 4 of 0.33333334 is rounded
    // away.
    EXPECT_EQ(ToString(1.0f / 3.0f, "G7"), "0.3333333");
}

// The number after G counts significant digits, and trailing zeros are dropped, so 1.0 under G17
// is 1. Rounding comes first and the layout follows from its result: 99.99 under G3 becomes 100,
// whose exponent 2 is below 3, so it stays plain, while 999.9 becomes 1000 with exponent 3 and is
// written 1E+03.
TEST(NumberTextTest, GeneralWithPrecisionRoundsTheExactValue) {
    // 0.125 and 0.375 are exact in binary, so at two digits they are true ties and go to the even
    // digit, 0.12 and 0.38.
    const DoubleCase cases[] = {
        {0.1, "G17", "0.10000000000000001"},
        {1.0, "G17", "1"},
        {1e20, "G17", "1E+20"},
        {1e16, "G17", "10000000000000000"},
        {1e17, "G17", "1E+17"},
        {0.0001, "G17", "0.0001"},
        {1e-5, "G17", "1.0000000000000001E-05"},
        {2.0 / 3.0, "G17", "0.66666666666666663"},
        {123.456, "G17", "123.456"},
        {-0.0, "G17", "-0"},
        {DBL_MAX, "G17", "1.7976931348623157E+308"},
        {1234.5, "G3", "1.23E+03"},
        {0.125, "G2", "0.12"},
        {0.375, "G2", "0.38"},
        {99.99, "G3", "100"},
        {999.9, "G3", "1E+03"},
        {1234.5, "g3", "1.23e+03"},
        {0.5, "G0", "0.5"},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.text) << c.format << " " << c.text;
    }
}

// F sets the number of digits after the point, two when none is given, and even 1e20 is written
// out in full. The true ties 2.5 and 3.5 go to 2 and 4. A minus sign survives when all the digits
// round to zero, so -0.001 under F2 is -0.00.
TEST(NumberTextTest, FixedPointRoundsTheExactValueHalfToEven) {
    const DoubleCase cases[] = {
        {0.125, "F2", "0.12"},
        {0.375, "F2", "0.38"},
        // 1.005 is really 1.00499999999999989...
        {1.005, "F2", "1.00"},
        {2.5, "F0", "2"},
        {3.5, "F0", "4"},
        {-0.001, "F2", "-0.00"},
        {-0.0, "F1", "-0.0"},
        {1.5, "F", "1.50"},
        {1e20, "F1", "100000000000000000000.0"},
        {0.1, "F17", "0.10000000000000001"},
        {1.0 / 3.0, "F10", "0.3333333333"},
        // A session id: milliseconds since year 1, with the binary value's exact digits.
        {63700000000000.13, "F17", "63700000000000.13281250000000000"},
        {-1234.5678, "f1", "-1234.6"},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.text) << c.format << " " << c.text;
    }
    // A float goes through its own exact value, not through its shortest text.
    EXPECT_EQ(ToString(0.1f, "F17"), "0.10000000149011612");
    EXPECT_EQ(ToString(2.5f, "F1"), "2.5");
}

// The stored double for 1e-7 lies slightly below it. The shortest form hides that, seventeen
// significant digits show it as 9.9999999999999995E-08, and at seventeen decimals the difference
// is too small to appear.
TEST(NumberTextTest, TheRoundTripGeneralAndFixedFormsSideBySide) {
    // Each text member holds what the format of the same name in upper case must give.
    struct Row {
        double value;
        const char* r;
        const char* g17;
        const char* f17;
    };
    const Row rows[] = {
        {1e-7, "1E-07", "9.9999999999999995E-08", "0.00000010000000000"},
        {1e20, "1E+20", "1E+20", "100000000000000000000.00000000000000000"},
        {5.0, "5", "5", "5.00000000000000000"},
        {-0.0, "-0", "-0", "-0.00000000000000000"},
        {NaN, "NaN", "NaN", "NaN"},
        {Inf, "Infinity", "Infinity", "Infinity"},
        {-Inf, "-Infinity", "-Infinity", "-Infinity"},
    };
    // All three checks carry the "R" text as their label, so it identifies the row and not the
    // format that failed.
    for (const Row& row : rows) {
        EXPECT_EQ(ToString(row.value, "R"), row.r) << row.r;
        EXPECT_EQ(ToString(row.value, "G17"), row.g17) << row.r;
        EXPECT_EQ(ToString(row.value, "F17"), row.f17) << row.r;
    }
    // A float keeps its own shortest digits but shows its exact binary value at 17 digits.
    EXPECT_EQ(ToString(0.1f, "R"), "0.1");
    EXPECT_EQ(ToString(0.1f, "G17"), "0.10000000149011612");
    EXPECT_EQ(ToString(1e-7f, "R"), "1E-07");
    // The sign of a zero is kept for floats under F, as it is for doubles.
    EXPECT_EQ(ToString(-0.0f, "F1"), "-0.0");
}

// In a pattern 0 prints a digit or pads with a zero, and # prints a digit only where one is
// needed. So 1.2 under 00.00 is 01.20, 0.5 under #.## is .5, and zero under # is an empty string.
// A pattern does not cut off the whole part: 1e20 under a single 0 shows all its digits.
TEST(NumberTextTest, DigitPatternsRoundFifteenDigitsHalfAwayFromZero) {
    // There are two roundings, first to 15 significant digits and then to the pattern. The double
    // for 1.005 is a little below it, but at 15 digits it is 1.00500000000000, a tie that goes up
    // to 1.01, where F2 gives 1.00.
    const DoubleCase cases[] = {
        {1234.56, "0.0", "1234.6"},
        {0.05, "0.0", "0.1"},
        // Unlike F2, the pattern rounds the 15-digit value half away from zero.
        {0.125, "0.00", "0.13"},
        {1.005, "0.00", "1.01"},
        {-0.04, "0.0", "-0.0"},
        {5.0, "0.0", "5.0"},
        {0.5, "#.##", ".5"},
        {0.0, "#", ""},
        {12.3456, "00.##", "12.35"},
        {1.2, "00.00", "01.20"},
        {1.2, "0.#0", "1.20"},
        {99.96, "0.0", "100.0"},
        {1e20, "0", "100000000000000000000"},
        {-2.5, "0", "-3"},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.text) << c.format << " " << c.text;
    }
    // A float pattern sees 7 significant digits, so no binary noise shows.
    EXPECT_EQ(ToString(0.1f, "0.000000000"), "0.100000000");
    // Integers take patterns too. The sign stands before the padding and uses none of its places,
    // so -7 under 000 is -007.
    EXPECT_EQ(ToString(42, "0.0"), "42.0");
    EXPECT_EQ(ToString(-7, "000"), "-007");
}

// D pads with zeros to a least number of digits, not counting the sign, and leaves longer numbers
// whole. X shows the two's complement bits at the width of the argument's own type, so the casts
// matter: -1 is FFFFFFFF as an int but FF as an int8_t.
TEST(NumberTextTest, IntegerForms) {
    EXPECT_EQ(ToString(5), "5");
    EXPECT_EQ(ToString(-5, "D2"), "-05");
    EXPECT_EQ(ToString(7, "D0"), "7");
    EXPECT_EQ(ToString(123, "D2"), "123");
    EXPECT_EQ(ToString(255, "X2"), "FF");
    // std::uint8_t is normally a character type, yet it must be written as the number 10 and not
    // as a character.
    EXPECT_EQ(ToString(static_cast<std::uint8_t>(10), "X2"), "0A");
    EXPECT_EQ(ToString(0, "X4"), "0000");
    EXPECT_EQ(ToString(-1, "X"), "FFFFFFFF");
    EXPECT_EQ(ToString(static_cast<std::int64_t>(-1), "x"), "ffffffffffffffff");
    EXPECT_EQ(ToString(static_cast<std::int8_t>(-1), "X"), "FF");
    EXPECT_EQ(ToString(static_cast<std::int16_t>(-2), "X"), "FFFE");
    // The lowest value has no positive counterpart in its type, so a conversion that simply
    // negated it would overflow.
    EXPECT_EQ(ToString(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(ToString(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(ToString(std::numeric_limits<std::int32_t>::min(), "D12"), "-002147483648");
    // With four digits 12345 is a tie, and here the half goes up to 1.235, unlike the doubles
    // above, which go to the even digit. Five digits are enough to print it plainly.
    EXPECT_EQ(ToString(12345, "G4"), "1.235E+04");
    EXPECT_EQ(ToString(12345, "G5"), "12345");
    EXPECT_EQ(ToString(100, "G2"), "1E+02");
    EXPECT_EQ(ToString(42, "F1"), "42.0");
    EXPECT_EQ(ToString(-42, "F"), "-42.00");
    // A bool needs a form of its own: promoted to int, it would read 1 or 0.
    EXPECT_EQ(ToString(true), "True");
    EXPECT_EQ(ToString(false), "False");
}

// A format that does not suit the argument throws instead of falling back to a default. The same
// letter can be good for one type and bad for another: D2 works on an int but not on 1.5, and R
// the other way round.
TEST(NumberTextTest, UnsupportedSpecifiersAreFormatErrors) {
    // Fails the test when the call returns normally. Only FormatError is caught, so any other
    // exception leaves the helper and the cases after it do not run.
    const auto expectBad = [](auto call, const char* what) {
        try {
            call();
            ADD_FAILURE() << what;
        } catch (const FormatError& e) {
            EXPECT_STREQ(e.what(), "Format specifier was invalid.") << what;
        }
    };
    expectBad([] { ToString(1.5, "D2"); }, "D on double");
    expectBad([] { ToString(1.5, "X"); }, "X on double");
    expectBad([] { ToString(1.5, "0,0"); }, "grouping in a pattern");
    expectBad([] { ToString(1.5, "0%"); }, "percent in a pattern");
    expectBad([] { ToString(1.5, "0.0.0"); }, "two points");
    expectBad([] { ToString(7, "#;(#)"); }, "sections");
    expectBad([] { ToString(1.5, "N2"); }, "N");
    expectBad([] { ToString(1.5, "F1000"); }, "precision beyond 999");
    expectBad([] { ToString(1.5f, "E"); }, "E on float");
    expectBad([] { ToString(7, "R"); }, "R on int");
    expectBad([] { ToString(7, "D-1"); }, "negative precision");
    expectBad([] { ToString(7, "1"); }, "digit letter");
}

// Blanks around the number, one sign and a missing digit run on one side of the point are
// accepted. A value out of range is no error: 1e400 becomes infinity, and 2e-324, less than half
// the smallest positive double, becomes zero. 4.9e-324 is nearest to that smallest double, which
// 5e-324 also names.
TEST(NumberTextTest, ParsesFloatingPointInvariantText) {
    struct Case {
        const char* text;
        double value;
    };
    // Some exponents are too large for a 64-bit integer or would overflow an int. They must still
    // give infinity for a nonzero number, while 0e99999999999 stays zero, as no exponent can scale
    // a zero.
    const Case cases[] = {
        {"0.1", 0.1},
        {"  -1.5e3  ", -1500.0},
        {"\t+5\n", 5.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"007", 7.0},
        {"1E+20", 1e20},
        {"1e-7", 1e-7},
        {"1.7976931348623157E+308", DBL_MAX},
        {"4.9e-324", 5e-324},
        {"1e400", Inf},
        {"-1e400", -Inf},
        {"1e99999999999999999999", Inf},
        {"1e-400", 0.0},
        {"2e-324", 0.0},
        {"0e99999999999", 0.0},
        {"Infinity", Inf},
        {" infinity ", Inf},
        {"+Infinity", Inf},
        {"-INFINITY", -Inf},
    };
    for (const Case& c : cases) {
        // Starts at 1 so that the rows expecting 0.0 cannot pass on a value the call never wrote.
        double parsed = 1;
        ASSERT_TRUE(TryParseDouble(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed, c.value) << c.text;
    }
    double parsed = 0;
    for (const char* nan : {"NaN", "nan", "-NaN", "+NaN", " NAN "}) {
        ASSERT_TRUE(TryParseDouble(nan, parsed)) << nan;
        EXPECT_TRUE(std::isnan(parsed)) << nan;
    }
    for (const char* negativeZero : {"-0", "-0.0e5", "-1e-400"}) {
        ASSERT_TRUE(TryParseDouble(negativeZero, parsed)) << negativeZero;
        // -0.0 equals 0.0, so the comparison alone would miss a lost sign. "-1e-400" shows that a
        // number too small to hold keeps its sign as well.
        EXPECT_TRUE(parsed == 0.0 && std::signbit(parsed)) << negativeZero;
    }
    // Leading zeros after the point and a huge exponent cancel out.
    EXPECT_EQ(ParseDouble("0." + std::string(400, '0') + "1e400"), 0.1);
    // Leading zeros add no magnitude, so this is just 1e-1. In the next check the zeros follow the
    // 1 and do count, giving 10 to the power 400 and so infinity.
    EXPECT_EQ(ParseDouble(std::string(400, '0') + "1e-1"), 0.1);
    EXPECT_EQ(ParseDouble("1" + std::string(400, '0')), Inf);
    // Commas need their own flag on top of Float. Their places are not checked against groups of
    // three, so "1,,2" reads as 12.
    EXPECT_EQ(ParseDouble("1,000.5", NumberStyles::Float | NumberStyles::AllowThousands), 1000.5);
    EXPECT_EQ(ParseDouble("1,,2", NumberStyles::Float | NumberStyles::AllowThousands), 12.0);
}

TEST(NumberTextTest, RejectsMalformedFloatingPointText) {
    // A sign must touch the number, an exponent needs a digit, and a lone point is no number.
    // "1,000" fails because the default style leaves thousands out.
    for (const char* text : {"", " ", "-", "+-1", "- 1", "1e", "1e+", "1,000", "1 000", "0x10", "1.2.3", "e5", ".",
                             "Infinityx", "1f", "1d", "\xE2\x88\x9E", "NaN1", "--1"}) {
        // A failed call sets the output to zero and does not leave it alone; starting at 1 makes
        // that write visible.
        double parsed = 1;
        EXPECT_FALSE(TryParseDouble(text, parsed)) << text;
        EXPECT_EQ(parsed, 0.0) << text;
    }
    // Even with the flag, a comma may neither come first nor follow the point. The third check
    // passes a style without the blank-skipping flags, so the leading space is refused.
    const NumberStyles withThousands = NumberStyles::Float | NumberStyles::AllowThousands;
    double parsed = 0;
    EXPECT_FALSE(TryParseDouble(",1", parsed, withThousands));
    EXPECT_FALSE(TryParseDouble("1.0,0", parsed, withThousands));
    EXPECT_FALSE(TryParseDouble(" 1", parsed, NumberStyles::AllowDecimalPoint));
    try {
        ParseDouble("x");
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "Input string was not in a correct format.");
    }
}

// Text is rounded to float once. The step from FLT_MAX to infinity lies near 3.40282357E+38, so
// 3.4028235E+38 goes down to FLT_MAX and 3.4028236E+38 goes up to infinity.
TEST(NumberTextTest, ParsesFloatsWithASingleCorrectRounding) {
    EXPECT_EQ(ParseFloat("3.4028235E+38"), FLT_MAX);
    EXPECT_EQ(ParseFloat("3.4028236E+38"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ParseFloat("1e-46"), 0.0f);
    EXPECT_EQ(ParseFloat("0.1"), 0.1f);
    // Just above the midpoint between 1 and the next float: rounding through double would give 1.
    EXPECT_EQ(ParseFloat("1.00000005960464477550"), std::nextafter(1.0f, 2.0f));
    EXPECT_TRUE(std::isnan(ParseFloat("nan")));
}

TEST(NumberTextTest, ParsesIntegersWithRangeChecks) {
    std::int32_t i32 = 0;
    EXPECT_TRUE(TryParseInt32("2147483647", i32));
    EXPECT_EQ(i32, 2147483647);
    EXPECT_TRUE(TryParseInt32("-2147483648", i32));
    EXPECT_EQ(i32, std::numeric_limits<std::int32_t>::min());
    EXPECT_TRUE(TryParseInt32(" +42 ", i32));
    EXPECT_EQ(i32, 42);
    EXPECT_TRUE(TryParseInt32("-0", i32));
    EXPECT_EQ(i32, 0);
    for (const char* bad : {"2147483648", "-2147483649", "99999999999999999999", "1.5", "1e3", "", "-", "0x1F", "1 2",
                            "- 1", "1,000", "99999999999999999999x"}) {
        // Set again before each call, so the zero below must come from this failure and not from
        // the previous one.
        i32 = 7;
        EXPECT_FALSE(TryParseInt32(bad, i32)) << bad;
        EXPECT_EQ(i32, 0) << bad;
    }
    std::int64_t i64 = 0;
    EXPECT_TRUE(TryParseInt64("-9223372036854775808", i64));
    EXPECT_EQ(i64, std::numeric_limits<std::int64_t>::min());
    // The same digits passed with a minus sign above. The range is not symmetric, so the check has
    // to take the sign into account.
    EXPECT_FALSE(TryParseInt64("9223372036854775808", i64));
    std::uint32_t u32 = 0;
    // A minus sign is no error in itself for an unsigned type: -0 fits, -1 does not.
    EXPECT_TRUE(TryParseInteger("-0", u32));
    EXPECT_FALSE(TryParseInteger("-1", u32));
    EXPECT_TRUE(TryParseInteger("4294967295", u32));
    EXPECT_EQ(u32, 4294967295u);
    std::uint64_t u64 = 0;
    EXPECT_TRUE(TryParseInteger("18446744073709551615", u64));
    EXPECT_EQ(u64, std::numeric_limits<std::uint64_t>::max());
    EXPECT_FALSE(TryParseInteger("18446744073709551616", u64));
    std::int8_t i8 = 0;
    EXPECT_TRUE(TryParseInteger("-128", i8));
    EXPECT_EQ(i8, -128);
    EXPECT_FALSE(TryParseInteger("128", i8));
}

// Well-formed digits outside the type's range throw OverflowError with the type in the message. A
// negative number for an unsigned type counts as too small, not as badly formed.
TEST(NumberTextTest, IntegerParseErrorsNameTheType) {
    struct Case {
        // Each lambda has its own type; std::function lets them share one array.
        std::function<void()> parse;
        const char* text;
    };
    const Case overflows[] = {
        {[] { ParseInt32("2147483648"); }, "Value was either too large or too small for an Int32."},
        {[] { ParseInt64("-9223372036854775809"); }, "Value was either too large or too small for an Int64."},
        {[] { ParseInteger<std::uint8_t>("256"); }, "Value was either too large or too small for an unsigned byte."},
        {[] { ParseInteger<std::int8_t>("-129"); }, "Value was either too large or too small for a signed byte."},
        {[] { ParseInteger<std::uint16_t>("-1"); }, "Value was either too large or too small for a UInt16."},
        {[] { ParseInteger<std::int16_t>("40000"); }, "Value was either too large or too small for an Int16."},
        {[] { ParseInteger<std::uint32_t>("4294967296"); }, "Value was either too large or too small for a UInt32."},
        {[] { ParseInteger<std::uint64_t>("-5"); }, "Value was either too large or too small for a UInt64."},
    };
    for (const Case& c : overflows) {
        try {
            c.parse();
            ADD_FAILURE() << c.text;
        } catch (const OverflowError& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
    }
    try {
        // The digits are already too large for an Int32 before the x, yet the bad character
        // decides the error. The whole text must be looked at before a range error is reported.
        ParseInt32("99999999999x");
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "Input string was not in a correct format.");
    }
    EXPECT_EQ(ParseInteger<std::uint16_t>(" 65535 "), 65535);
}

// Making values from raw random bits brings in both signs and the whole range of exponents. The
// seed is fixed and the standard defines this generator's sequence, so a failure repeats on the
// next run.
TEST(NumberTextTest, ShortestTextReadsBackBitForBit) {
    std::mt19937_64 random(20240601);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::bit_cast<double>(random());
        // The text "NaN" does not carry a NaN's payload bits, so it could not read back bit for
        // bit. Skipping here also passes over the float half of this round.
        if (std::isnan(value)) {
            continue;
        }
        const std::string text = ToString(value, "R");
        double back = 0;
        ASSERT_TRUE(TryParseDouble(text, back)) << text;
        // Compared as integers because == would take -0.0 and 0.0 for the same value.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value)) << text;
        // 17 significant digits always read back too.
        ASSERT_EQ(ParseDouble(ToString(value, "G17")), value) << text;

        // The cast keeps the low 32 bits of a fresh draw.
        const float single = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isnan(single)) {
            continue;
        }
        const std::string singleText = ToString(single);
        float singleBack = 0;
        ASSERT_TRUE(TryParseFloat(singleText, singleBack)) << singleText;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(singleBack), std::bit_cast<std::uint32_t>(single)) << singleText;
    }
}

} // namespace
} // namespace Runtime
