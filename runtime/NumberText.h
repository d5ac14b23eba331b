#pragma once
// Invariant-culture text of numbers and booleans, written and read in one form whatever the machine's locale
// (decimal point '.', no grouping, "NaN", "Infinity", "-Infinity"), so that stored and shown text is the same
// everywhere.
//
// Formats (a letter and an optional precision, or a digit pattern; anything else throws FormatError("Format
// specifier was invalid.")):
//   double and float
//     "" / "G" / "R" : the shortest digits that read back to the same value, in plain notation unless the decimal
//                      exponent is -5 or below, or at least 15 for double and 7 for float (at least the number of
//                      digits when there are more, so 1234567890123456 stays plain); otherwise d.dddE+XX (sign
//                      always, at least two exponent digits): 1E+15, 1E+07 for a float, 1E-05, 0.0001,
//                      123456789012345, 1.7976931348623157E+308, 1E-45.
//     "Gn"           : n significant digits, correctly rounded from the exact binary value (ties to even),
//                      trailing zeros dropped; scientific when the exponent is -5 or below, or at least n:
//                      G17 of 0.1 is 0.10000000000000001, of 1e20 is 1E+20. "g" writes a lower-case 'e'.
//     "Fn"           : fixed point with n decimals (2 when n is omitted), from the exact binary value with ties
//                      to even: F2 of 0.125 is 0.12, of 1.005 is 1.00; a negative value that rounds to zero
//                      keeps its sign (-0.00).
//   integers (every width, signed and unsigned)
//     "" / "G"       : decimal.   "Gn": n significant digits (half away from zero), as for floating point.
//     "Dn"           : at least n digits, the sign in front (-05).
//     "Xn" / "xn"    : hexadecimal of the two's complement in the type's width, at least n digits.
//     "Fn"           : the decimal digits, then n zeros after the point.
//   digit patterns ("0.0", "0.00", "#.##", "000"): '0' always writes a digit, '#' only a significant one, at
//     most one '.'; the value is taken at 15 significant digits (double) or 7 (float) and rounded half away
//     from zero at the pattern's last decimal: "0.00" of 0.125 is 0.13, of -0.001 is -0.00. Grouping, percent,
//     exponents, literals and sections are not supported and throw.
//   A precision above 999 is refused rather than allocating without bound.
//   bool: "True" / "False".
//
// Parsing (TryParse* return false and set the result to 0; Parse* throw FormatError("Input string was not in a
// correct format.") or, for integers out of range, OverflowError):
//   floating point: NumberStyles::Float by default: white space (space, \t..\r) around the number, a leading
//     '+' or '-', digits with an optional '.', an optional exponent (e/E, sign, digits); AllowThousands adds
//     ',' between integer digits. "NaN", "Infinity", "-Infinity", "+Infinity", "+NaN", "-NaN" in any case.
//     Correctly rounded; too large gives +/-Infinity, too small +/-0.
//   integers: NumberStyles::Integer: white space, a leading sign, decimal digits. "-0" is valid for unsigned
//     types.
//
// Thread safety: pure functions; any thread.

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace Runtime {

enum class NumberStyles : unsigned {
    None = 0,
    AllowLeadingWhite = 0x01,
    AllowTrailingWhite = 0x02,
    AllowLeadingSign = 0x04,
    AllowDecimalPoint = 0x20,
    AllowThousands = 0x40,
    AllowExponent = 0x80,
    Integer = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
    Float = Integer | AllowDecimalPoint | AllowExponent,
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasStyle(NumberStyles styles, NumberStyles flag) {
    return (static_cast<unsigned>(styles) & static_cast<unsigned>(flag)) != 0;
}

// The integer types that are numbers (bool and the character types are not).
template <typename T>
concept NumberInteger =
    std::integral<T> && !std::same_as<std::remove_cv_t<T>, bool> && !std::same_as<std::remove_cv_t<T>, char> &&
    !std::same_as<std::remove_cv_t<T>, wchar_t> && !std::same_as<std::remove_cv_t<T>, char8_t> &&
    !std::same_as<std::remove_cv_t<T>, char16_t> && !std::same_as<std::remove_cv_t<T>, char32_t>;

namespace NumberTextDetail {
std::string FormatInteger(std::uint64_t magnitude, bool negative, int bits, std::string_view format);
bool ParseInteger(std::string_view text, bool isSigned, std::uint64_t maxMagnitude, std::uint64_t& magnitude,
                  bool& negative, bool& overflow);
[[noreturn]] void ThrowFormat();
[[noreturn]] void ThrowOverflow(std::string_view typeName);
template <typename T> constexpr std::string_view OverflowName() {
    if constexpr (std::is_signed_v<T>) {
        if constexpr (sizeof(T) == 1) {
            return "a signed byte";
        } else if constexpr (sizeof(T) == 2) {
            return "an Int16";
        } else if constexpr (sizeof(T) == 4) {
            return "an Int32";
        } else {
            return "an Int64";
        }
    } else {
        if constexpr (sizeof(T) == 1) {
            return "an unsigned byte";
        } else if constexpr (sizeof(T) == 2) {
            return "a UInt16";
        } else if constexpr (sizeof(T) == 4) {
            return "a UInt32";
        } else {
            return "a UInt64";
        }
    }
}
// The largest magnitude a value of T may have: that of the most negative value for signed types (positive
// values may be one less), the maximum for unsigned ones.
template <typename T> constexpr std::uint64_t MaxMagnitude() {
    using Unsigned = std::make_unsigned_t<T>;
    if constexpr (std::is_signed_v<T>) {
        return static_cast<std::uint64_t>(static_cast<Unsigned>(std::numeric_limits<T>::max())) + 1;
    } else {
        return static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    }
}
template <typename T> constexpr T FromMagnitude(std::uint64_t magnitude, bool negative) {
    using Unsigned = std::make_unsigned_t<T>;
    const auto bits = static_cast<Unsigned>(magnitude);
    return static_cast<T>(negative ? static_cast<Unsigned>(static_cast<Unsigned>(0) - bits) : bits);
}
} // namespace NumberTextDetail

std::string ToString(double value, std::string_view format = {});
std::string ToString(float value, std::string_view format = {});

template <NumberInteger T> std::string ToString(T value, std::string_view format = {}) {
    static_assert(sizeof(T) <= 8, "integers up to 64 bits");
    const bool negative = value < 0;
    // Two's complement negation in unsigned arithmetic, so the most negative value needs no special case.
    const std::uint64_t bits = static_cast<std::uint64_t>(value);
    const std::uint64_t magnitude = negative ? static_cast<std::uint64_t>(0) - bits : bits;
    return NumberTextDetail::FormatInteger(magnitude, negative, static_cast<int>(sizeof(T) * 8), format);
}

template <std::same_as<bool> B> std::string ToString(B value) {
    return value ? "True" : "False";
}

bool TryParseDouble(std::string_view text, double& result, NumberStyles styles = NumberStyles::Float);
bool TryParseFloat(std::string_view text, float& result, NumberStyles styles = NumberStyles::Float);
double ParseDouble(std::string_view text, NumberStyles styles = NumberStyles::Float);
float ParseFloat(std::string_view text, NumberStyles styles = NumberStyles::Float);

template <NumberInteger T> bool TryParseInteger(std::string_view text, T& result) {
    std::uint64_t magnitude = 0;
    bool negative = false;
    bool overflow = false;
    result = 0;
    if (!NumberTextDetail::ParseInteger(text, std::is_signed_v<T>, NumberTextDetail::MaxMagnitude<T>(), magnitude,
                                        negative, overflow) ||
        overflow) {
        return false;
    }
    result = NumberTextDetail::FromMagnitude<T>(magnitude, negative);
    return true;
}

template <NumberInteger T> T ParseInteger(std::string_view text) {
    std::uint64_t magnitude = 0;
    bool negative = false;
    bool overflow = false;
    if (!NumberTextDetail::ParseInteger(text, std::is_signed_v<T>, NumberTextDetail::MaxMagnitude<T>(), magnitude,
                                        negative, overflow)) {
        NumberTextDetail::ThrowFormat();
    }
    if (overflow) {
        NumberTextDetail::ThrowOverflow(NumberTextDetail::OverflowName<T>());
    }
    return NumberTextDetail::FromMagnitude<T>(magnitude, negative);
}

inline bool TryParseInt32(std::string_view text, std::int32_t& result) {
    return TryParseInteger(text, result);
}
inline bool TryParseInt64(std::string_view text, std::int64_t& result) {
    return TryParseInteger(text, result);
}
inline std::int32_t ParseInt32(std::string_view text) {
    return ParseInteger<std::int32_t>(text);
}
inline std::int64_t ParseInt64(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

} // namespace Runtime
