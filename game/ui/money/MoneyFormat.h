#pragma once
// The money display (namespace Gx::Gui): the short text of amounts (MoneyFormat).
//
// MoneyFormat::GetString(amount): amounts of up to four digits in full ("9999", "-12345" for any negative amount
// whose head is short), from five digits on in thousands, millions, billions ... with at most one decimal
// ("12.3K", "1.5M", "2.1B"). The head (the amount divided by 1000 while it is at least 1000) and its power of a
// thousand decide: when the head's digits plus three times the power reach `startDigits` (5; at least 4), the
// text is the float amount / 1000^power - 0.001 with at most one decimal, rounded half away from zero, then the
// power's suffix (GroupPostfixes); the 0.001 makes a value exactly on a half-tenth show the lower tenth, so that
// 15550 is "15.5K" and 999999 is "1000K". Decimal point '.', whatever the process's locale.
//
// Thread: any (pure functions).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Gx::Gui {

class MoneyFormat final {
public:
    MoneyFormat() = delete;

    // The suffix of each power of a thousand; the doubled letters skip "kk".
    static constexpr std::array<std::string_view, 30> GroupPostfixes{
        "",   "K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff", "gg", "hh", "ii", "jj",
        "ll", "mm", "nn", "oo", "pp", "qq", "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};

    static std::string GetString(std::int32_t amount);
    // "+" and the short text.
    static std::string GetAdditionString(std::int32_t amount);
    static std::string ToAbbreviatedString(std::int64_t number, int startDigits);
};

} // namespace Gx::Gui
