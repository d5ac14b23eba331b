#pragma once
// StringExtension: the framework's text helpers: emptiness, the short number form of scores and prices
// ("12.3k", "123M"), removing characters, PascalCase to snake_case, replacing the last occurrence, lenient number
// parsing with a default, and predicate searches.
//
// Text is UTF-8; the character operations work on bytes and the letter-case rules on ASCII letters, which is what
// the game's identifiers and numbers use. A missing text is an empty std::optional; the operations that map a
// missing text to a missing text take and give std::optional. Numbers are read in the invariant form ('.' as the
// decimal point, ',' as an optional thousands separator for reals), whatever the machine's locale.
//
// Thread: any thread (pure functions).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

class StringExtension {
public:
    // A text that may be missing: exactly std::optional<std::string> (so that plain texts and literals take the
    // std::string_view forms without ambiguity).
    template <class O> static constexpr bool MaybeText = std::is_same_v<O, std::optional<std::string>>;

    static constexpr char ASCII_NL = 10;
    static constexpr char ASCII_WS = 32;

    static bool IsNullOrEmpty(std::string_view s) noexcept { return s.empty(); }
    static bool IsNullOrEmpty(const char* s) noexcept { return s == nullptr || *s == '\0'; }
    template <class O>
    requires MaybeText<O>
    static bool IsNullOrEmpty(const O& s) noexcept { return !s.has_value() || s->empty(); }

    // Every run of more than 3 decimal digits shortened to thousands ("k", runs of 4 to 6 digits) or millions
    // ("M", 7 digits and more), digits cut and never rounded, with one decimal when at most two digits are kept
    // and the first dropped one is not 0: 1234 gives 1.2k, 1034 gives 1k, 12345 gives 12.3k, 123456789 gives 123M,
    // "Score: 12500" gives "Score: 12.5k", "1,234" stays as it is. A missing text gives "".
    static std::string GetShortNumberForm(std::string_view s);
    template <class O>
    requires MaybeText<O>
    static std::string GetShortNumberForm(const O& s) { return s.has_value() ? GetShortNumberForm(*s) : std::string(); }

    static std::string RemoveChars(std::string_view s, char removeChar);
    template <class O>
    requires MaybeText<O>
    static std::optional<std::string> RemoveChars(const O& s, char removeChar) {
        return s.has_value() ? std::optional<std::string>(RemoveChars(std::string_view(*s), removeChar)) : std::nullopt;
    }
    static std::string RemoveCharsNewline(std::string_view s) { return RemoveChars(s, ASCII_NL); }
    static std::string RemoveCharsWhiteSpace(std::string_view s) { return RemoveChars(s, ASCII_WS); }
    // Keeps the bytes of code 32 and above and the line feed; drops every other control code (tab and carriage
    // return included).
    static std::string RemoveCharsControl(std::string_view s);
    template <class O>
    requires MaybeText<O>
    static std::optional<std::string> RemoveCharsControl(const O& s) {
        return s.has_value() ? std::optional<std::string>(RemoveCharsControl(std::string_view(*s))) : std::nullopt;
    }

    // Each upper-case letter lowered, with "_" before it unless it is the first character: PascalCase gives
    // pascal_case, ABC gives a_b_c, Level2Name gives level2_name.
    static std::string PascalToSnakeCase(std::string_view s);

    // The source with its last occurrence of find replaced (ordinal comparison); unchanged when find is empty or
    // does not occur.
    static std::string ReplaceLastOccurrence(std::string_view source, std::string_view find, std::string_view replace);

    // The number the text holds, or defaultValue when it holds none or one that does not fit the type.
    static float ParseFloat(std::string_view str, float defaultValue);
    static std::int32_t ParseInt(std::string_view str, std::int32_t defaultValue);
    static std::uint16_t ParseUShort(std::string_view str, std::uint16_t defaultValue);

    // The index of the first / last byte for which the predicate holds, or -1.
    static int IndexOf(std::string_view s, const std::function<bool(char)>& predicate);
    static int LastIndexOf(std::string_view s, const std::function<bool(char)>& predicate);
};
