#pragma once
// The character rules the runtime's parsers share: the white space that the number, date, id and enum parsers
// skip (space and \t, \n, \v, \f, \r), one set for all of them, and ASCII-only letter case. Public, so that
// every parser of invariant text (the A/B manifest's included) skips and folds alike.
//
// Thread safety: pure functions; any thread.

#include <cstddef>
#include <string_view>

namespace Runtime::Detail {

constexpr bool IsWhite(char ch) noexcept {
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

// The text without the white space around it.
constexpr std::string_view TrimWhite(std::string_view text) noexcept {
    while (!text.empty() && IsWhite(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhite(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

constexpr char LowerAscii(char ch) noexcept {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// Equal when ASCII letters are compared without case; every other character must match exactly.
constexpr bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace Runtime::Detail
