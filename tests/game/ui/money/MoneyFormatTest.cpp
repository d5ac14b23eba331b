// The short text of amounts: whole up to four digits, then thousands, millions and billions with one decimal at
// most, the lower tenth on an exact half, and the int32 limit.

#include "game/ui/money/MoneyFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using Gx::Gui::MoneyFormat;

TEST(MoneyFormatTest, GetStringGivesTheShortTextOfATableOfAmounts) {
    struct Case {
        std::int32_t amount;
        const char* text;
    };
    for (const Case& test :
         {Case{0, "0"}, Case{999, "999"}, Case{1000, "1000"}, Case{9999, "9999"}, Case{10000, "10K"},
          Case{12345, "12.3K"}, Case{15550, "15.5K"}, Case{99999, "100K"}, Case{999999, "1000K"}, Case{1000000, "1M"},
          Case{1500000, "1.5M"}, Case{123456789, "123.5M"}, Case{std::numeric_limits<std::int32_t>::max(), "2.1B"},
          Case{-12345, "-12345"}, Case{std::numeric_limits<std::int32_t>::min(), "-2147483648"}}) {
        EXPECT_EQ(MoneyFormat::GetString(test.amount), test.text) << test.amount;
    }
}

TEST(MoneyFormatTest, TheAdditionTextAndTheSmallestStart) {
    EXPECT_EQ(MoneyFormat::GetAdditionString(250), "+250");
    EXPECT_EQ(MoneyFormat::GetAdditionString(12345), "+12.3K");
    EXPECT_EQ(MoneyFormat::ToAbbreviatedString(1000, 2), "1K") << "a start below 4 counts as 4";
    EXPECT_EQ(MoneyFormat::ToAbbreviatedString(999, 4), "999");
    EXPECT_EQ(MoneyFormat::ToAbbreviatedString(std::numeric_limits<std::int64_t>::max(), 5), "9.2bb");
}

} // namespace
