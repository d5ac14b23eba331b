/*
 * Checks the text, number, time span, enum and version helpers by calling each with literal input
 * and comparing the result. Wide sets of cases sit in tables whose rows pair an input with its
 * expected texts, and one loop runs a table through the helper. The rest are single expectations,
 * mostly at the edges: limits, empty input, negative values and unparsable text. The tests share
 * no state and can run in any order.
 */
#include "framework/util/BaseExtension.h"
#include "framework/util/NumericExtension.h"
#include "framework/util/StringExtension.h"
#include "framework/util/TimeSpanExtension.h"
#include "runtime/EnumInfo.h"
#include "runtime/Errors.h"
#include "runtime/TimeSpan.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace UtilTests {

// The enumerators stand out of numeric order, so a list that merely kept declaration order would
// fail the enum test below. Minus is there for its bits: -1 read as unsigned is 4294967295, the
// largest value.
enum class Signed : int { Minus = -1, Zero = 0, Two = 2, One = 1 };
BRINDLE_ENUM(Signed, "UtilTests", "Signed", Minus, Zero, Two, One);

struct ShortForm {
    const char* text;
    const char* expected;
};

// Digits are cut, not rounded: 1999 gives 1.9k. A zero tenth is dropped, so 1034 gives 1k and
// 12050 gives 12k, and from 123456 on the k form has no tenth at all. M is the largest suffix,
// hence 1234M. Each run of digits is judged by itself: the comma in 1,234 leaves runs of one and
// three digits, both too short to change.
TEST(StringExtensionTest, ShortNumberFormCutsEveryLongRunOfDigits) {
    const std::vector<ShortForm> cases = {
        {"0", "0"},
        {"999", "999"},
        {"1000", "1k"},
        {"1034", "1k"},
        {"1234", "1.2k"},
        {"1999", "1.9k"},
        {"12050", "12k"},
        {"12345", "12.3k"},
        {"123456", "123k"},
        {"1000000", "1M"},
        {"1234567", "1.2M"},
        {"12345678", "12.3M"},
        {"123456789", "123M"},
        {"1234567890", "1234M"},
        {"Score: 12500", "Score: 12.5k"},
        {"1,234", "1,234"},
        {"12345 of 1200000", "12.3k of 1.2M"},
        {"x99999y", "x99.9ky"},
        {"", ""},
    };
    for (const ShortForm& each : cases) {
        EXPECT_EQ(StringExtension::GetShortNumberForm(std::string_view(each.text)), each.expected) << each.text;
    }
    // A missing text becomes an empty one here, while the removal helpers below hand the missing
    // value back.
    EXPECT_EQ(StringExtension::GetShortNumberForm(std::optional<std::string>()), "");
}

TEST(StringExtensionTest, CharacterRemovalAndSnakeCase) {
    EXPECT_EQ(StringExtension::RemoveChars("a-b-c", '-'), "abc");
    EXPECT_FALSE(StringExtension::RemoveChars(std::optional<std::string>(), '-').has_value());
    EXPECT_EQ(StringExtension::RemoveCharsNewline("a\nb\n"), "ab");
    // Only the spaces go; the tab stays in spite of the method's name.
    EXPECT_EQ(StringExtension::RemoveCharsWhiteSpace(" a b\t"), "ab\t");
    // Tab, carriage return and byte 1 are removed but the newline is kept. The last two bytes are
    // one UTF-8 character and must survive, so bytes above 127 may not count as control
    // characters.
    EXPECT_EQ(StringExtension::RemoveCharsControl(std::string("a\tb\r\nc\x01") + "\xC3\xA9"), "ab\nc\xC3\xA9");
    EXPECT_FALSE(StringExtension::RemoveCharsControl(std::optional<std::string>()).has_value());

    EXPECT_EQ(StringExtension::PascalToSnakeCase("PascalCase"), "pascal_case");
    // Each capital after the first character gets its own underscore, so a run of capitals is
    // split letter by letter. Digits get none, as Level2Name shows.
    EXPECT_EQ(StringExtension::PascalToSnakeCase("ABC"), "a_b_c");
    EXPECT_EQ(StringExtension::PascalToSnakeCase("Level2Name"), "level2_name");
    EXPECT_EQ(StringExtension::PascalToSnakeCase("already_snake"), "already_snake");

    EXPECT_TRUE(StringExtension::IsNullOrEmpty(""));
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(std::optional<std::string>()));
    EXPECT_FALSE(StringExtension::IsNullOrEmpty(std::string("x")));
}

TEST(StringExtensionTest, ReplaceLastOccurrenceAndSearches) {
    EXPECT_EQ(StringExtension::ReplaceLastOccurrence("a.b.c", ".", "/"), "a.b/c");
    EXPECT_EQ(StringExtension::ReplaceLastOccurrence("abab", "ab", "X"), "abX");
    EXPECT_EQ(StringExtension::ReplaceLastOccurrence("abc", "z", "X"), "abc");
    // An empty search text counts as not found, so nothing is inserted at the end.
    EXPECT_EQ(StringExtension::ReplaceLastOccurrence("abc", "", "X"), "abc");

    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    EXPECT_EQ(StringExtension::IndexOf("ab1c2", digit), 2);
    EXPECT_EQ(StringExtension::LastIndexOf("ab1c2", digit), 4);
    EXPECT_EQ(StringExtension::IndexOf("abc", digit), -1);
    EXPECT_EQ(StringExtension::LastIndexOf("", digit), -1);
}

TEST(StringExtensionTest, NumbersParseInvariantlyOrGiveTheDefault) {
    EXPECT_EQ(StringExtension::ParseInt("42", 7), 42);
    EXPECT_EQ(StringExtension::ParseInt(" -3 ", 7), -3);
    // One above the largest 32-bit int: overflow gives the default instead of wrapping or
    // clamping.
    EXPECT_EQ(StringExtension::ParseInt("2147483648", 7), 7);
    EXPECT_EQ(StringExtension::ParseInt("4.5", 7), 7);
    EXPECT_EQ(StringExtension::ParseInt("", 7), 7);
    EXPECT_FLOAT_EQ(StringExtension::ParseFloat("1.5", 0), 1.5F);
    // Commas are accepted as group separators and skipped. In the next case the trailing x makes
    // the whole text invalid, so the result is the default and not the part that could be read.
    EXPECT_FLOAT_EQ(StringExtension::ParseFloat("1,234.5", 0), 1234.5F);
    EXPECT_FLOAT_EQ(StringExtension::ParseFloat("1,5x", -1), -1.0F);
    EXPECT_EQ(StringExtension::ParseUShort("65535", 1), 65535);
    EXPECT_EQ(StringExtension::ParseUShort("65536", 1), 1);
    EXPECT_EQ(StringExtension::ParseUShort("-1", 1), 1);
}

struct SpanTexts {
    Runtime::TimeSpan span;
    const char* hhmmss;
    const char* hhmm;
    const char* mmss;
    const char* timer;
    const char* shortTime;
};

TEST(TimeSpanExtensionTest, ClockTexts) {
    using Runtime::TimeSpan;
    // The first three texts show clock fields and drop whole days. The timer turns hours into
    // minutes but also drops days: 2 hours and 3 minutes give 123. Only the short time counts
    // days, as 24 + 2 = 26 hours. A negative span reads as zero in the first three, while the last
    // two put a sign on each nonzero field.
    const std::vector<SpanTexts> cases = {
        {TimeSpan(1, 2, 3, 4), "02:03:04", "02:03", "03:04", "123:04", "26:03:04"},
        {TimeSpan(1, 5, 7), "01:05:07", "01:05", "05:07", "65:07", "1:05:07"},
        {TimeSpan(0, 0, 9), "00:00:09", "00:00", "00:09", "00:09", "0:00:09"},
        {TimeSpan::FromMilliseconds(1500), "00:00:01", "00:00", "00:01", "00:01", "0:00:01"},
        {TimeSpan::Zero, "00:00:00", "00:00", "00:00", "00:00", "0:00:00"},
        {TimeSpan(0, -1, -5), "00:00:00", "00:00", "00:00", "-01:-05", "0:-01:-05"},
        {TimeSpan(3, 0, 0, 0), "00:00:00", "00:00", "00:00", "00:00", "72:00:00"},
    };
    for (const SpanTexts& each : cases) {
        // Names the span in a failure message, since the loop runs every row through the same five
        // lines.
        SCOPED_TRACE(each.span.ToString());
        EXPECT_EQ(TimeSpanExtension::ToHHMMSS(each.span), each.hhmmss);
        EXPECT_EQ(TimeSpanExtension::ToHHMM(each.span), each.hhmm);
        EXPECT_EQ(TimeSpanExtension::ToMMSS(each.span), each.mmss);
        EXPECT_EQ(TimeSpanExtension::ToTimerString(each.span), each.timer);
        EXPECT_EQ(TimeSpanExtension::ToShortTimeString(each.span), each.shortTime);
    }
}

TEST(NumericExtensionTest, ClampCutAndParity) {
    EXPECT_EQ(NumericExtension::Clamp(-5, 0, 3), 0);
    EXPECT_EQ(NumericExtension::Clamp(2, 0, 3), 2);
    EXPECT_EQ(NumericExtension::Clamp(9, 0, 3), 3);
    EXPECT_FLOAT_EQ(NumericExtension::Cut(1.239F, 2), 1.23F);
    // The cut goes toward zero: -123.9 becomes -123, where rounding down would give -1.24.
    EXPECT_FLOAT_EQ(NumericExtension::Cut(-1.239F, 2), -1.23F);
    EXPECT_FLOAT_EQ(NumericExtension::Cut(7.9F, 0), 7.0F);
    // Scaled by ten this is 3.0e10, far outside a 32-bit int, and the value must still come back
    // whole.
    EXPECT_FLOAT_EQ(NumericExtension::Cut(3.0e9F, 1), 3.0e9F);
    // In C++ -3 % 2 is -1, so a parity check that compares the remainder with 1 would miss
    // negative odd numbers.
    EXPECT_TRUE(NumericExtension::IsOdd(-3));
    EXPECT_TRUE(NumericExtension::IsEven(-4));
    EXPECT_TRUE(NumericExtension::IsEven(0));
    EXPECT_FALSE(NumericExtension::IsEven(INT32_MIN + 1));
}

TEST(BaseExtensionTest, EnumValuesInUnsignedOrderAndVersions) {
    EXPECT_EQ(BaseExtension::GetEnumValues<Signed>(),
              (std::vector<Signed>{Signed::Zero, Signed::One, Signed::Two, Signed::Minus}));

    // Parts that are not given are stored as -1, which keeps 1.2 distinct from 1.2.0.0.
    EXPECT_EQ(BaseExtension::ToVersion("1.2"), (Version{1, 2, -1, -1}));
    EXPECT_EQ(BaseExtension::ToVersion("1.2.3.4"), (Version{1, 2, 3, 4}));
    // Two to four parts are accepted. A wrong count, a part that is no number and a negative part
    // each raise their own error type.
    EXPECT_THROW((void)BaseExtension::ToVersion("1"), Runtime::ArgumentError);
    EXPECT_THROW((void)BaseExtension::ToVersion("1.2.3.4.5"), Runtime::ArgumentError);
    EXPECT_THROW((void)BaseExtension::ToVersion("1.x"), Runtime::FormatError);
    EXPECT_THROW((void)BaseExtension::ToVersion("1.-2"), Runtime::ArgumentOutOfRangeError);
}

} // namespace UtilTests
