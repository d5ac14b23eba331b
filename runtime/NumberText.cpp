#include "runtime/NumberText.h"

#include "runtime/Errors.h"
#include "runtime/InvariantText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include <fmt/format.h>

namespace Runtime {
namespace {

constexpr const char* BadSpecifier = "Format specifier was invalid.";
constexpr const char* BadInput = "Input string was not in a correct format.";
constexpr int MaxPrecision = 999;

// The shortest form stays plain while the decimal exponent is below this (or below the number of digits, when
// there are more): 1E+15 and 1E+07, but 123456789012345 and 1234567.
constexpr int DoublePlainDigits = 15;
constexpr int FloatPlainDigits = 7;
// Custom patterns work from this many significant digits.
constexpr int DoubleCustomDigits = 15;
constexpr int FloatCustomDigits = 7;

// A standard format: a letter and an optional precision (-1 when absent).
struct Specifier {
    char letter = 'G';
    int precision = -1;
};

// A letter and up to three digits is a standard format; anything else is a custom pattern (letter '\0').
Specifier ParseSpecifier(std::string_view format) {
    if (format.empty()) {
        return {};
    }
    const char letter = format[0];
    const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    bool digitsOnly = true;
    for (const char ch : format.substr(1)) {
        digitsOnly = digitsOnly && ch >= '0' && ch <= '9';
    }
    if (!isLetter || !digitsOnly) {
        return {'\0', -1};
    }
    if (format.size() > 4) {
        throw FormatError(BadSpecifier);
    }
    int precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (const char ch : format.substr(1)) {
            precision = precision * 10 + (ch - '0');
        }
    }
    return {letter, precision};
}

// A decimal number 0.d1d2d3... x 10^scale with no trailing zeros in the digits (no digits for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    int scale = 0;
};

void TrimTrailingZeros(Decimal& number) {
    while (!number.digits.empty() && number.digits.back() == '0') {
        number.digits.pop_back();
    }
    if (number.digits.empty()) {
        number.scale = 0;
    }
}

// Reads "d.ddde+XX" as written by std::to_chars in scientific form.
Decimal FromScientific(std::string_view text, bool negative) {
    Decimal number;
    number.negative = negative;
    const std::size_t e = text.find('e');
    for (const char ch : text.substr(0, e)) {
        if (ch >= '0' && ch <= '9') {
            number.digits += ch;
        }
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    if (!exponentText.empty() && exponentText[0] == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    number.scale = exponent + 1;
    TrimTrailingZeros(number);
    return number;
}

template <typename Float> Decimal ShortestDigits(Float value) {
    if (value == 0) {
        return {std::signbit(value), {}, 0};
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return FromScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), std::signbit(value));
}

// precision significant digits of the exact value, rounded half to even.
Decimal SignificantDigits(double value, int precision) {
    if (value == 0) {
        return {std::signbit(value), {}, 0};
    }
    char buffer[MaxPrecision + 32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, precision - 1);
    return FromScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), std::signbit(value));
}

// Rounds to at most count digits (none or fewer leave zero), half away from zero: the rounding of integers
// and of the digits of custom patterns.
void RoundAwayFromZero(Decimal& number, int count) {
    if (count < 0) {
        number.digits.clear();
        number.scale = 0;
        return;
    }
    if (static_cast<int>(number.digits.size()) <= count) {
        return;
    }
    const bool up = number.digits[static_cast<std::size_t>(count)] >= '5';
    number.digits.resize(static_cast<std::size_t>(count));
    if (up) {
        int i = count - 1;
        while (i >= 0 && number.digits[static_cast<std::size_t>(i)] == '9') {
            --i;
        }
        if (i >= 0) {
            number.digits.resize(static_cast<std::size_t>(i) + 1);
            ++number.digits[static_cast<std::size_t>(i)];
        } else {
            // All nines (or no digit kept): the value becomes the next power of ten.
            number.digits = "1";
            ++number.scale;
        }
    }
    TrimTrailingZeros(number);
}

// A custom pattern of digit placeholders: '0' (always written), '#' (written when significant) and at most one
// '.'; other pattern characters are not supported and throw. The digits are rounded half away from zero at
// the pattern's last decimal.
std::string FormatPattern(Decimal number, std::string_view pattern) {
    const std::size_t point = pattern.find('.');
    const std::string_view integerPart = pattern.substr(0, point);
    const std::string_view fractionPart =
        point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
    for (const char ch : pattern) {
        if (ch != '0' && ch != '#' && ch != '.') {
            throw FormatError(BadSpecifier);
        }
    }
    if (fractionPart.find('.') != std::string_view::npos) {
        throw FormatError(BadSpecifier);
    }
    const std::size_t firstZero = integerPart.find('0');
    const int minInteger = firstZero == std::string_view::npos ? 0 : static_cast<int>(integerPart.size() - firstZero);
    const int decimals = static_cast<int>(fractionPart.size());
    const std::size_t lastZero = fractionPart.rfind('0');
    const int minDecimals = lastZero == std::string_view::npos ? 0 : static_cast<int>(lastZero) + 1;

    RoundAwayFromZero(number, number.scale + decimals);
    std::string out;
    if (number.negative) {
        out += '-';
    }
    const auto digitAt = [&number](int index) {
        return index >= 0 && index < static_cast<int>(number.digits.size())
                   ? number.digits[static_cast<std::size_t>(index)]
                   : '0';
    };
    const int integerDigits = std::max(number.scale, minInteger);
    for (int k = 0; k < integerDigits; ++k) {
        // The integer digit of weight 10^(integerDigits - 1 - k).
        out += digitAt(number.scale - integerDigits + k);
    }
    std::string fraction;
    for (int k = 0; k < decimals; ++k) {
        fraction += digitAt(number.scale + k);
    }
    while (static_cast<int>(fraction.size()) > minDecimals && fraction.back() == '0') {
        fraction.pop_back();
    }
    if (!fraction.empty()) {
        out += '.';
        out += fraction;
    }
    return out;
}

// The general format: plain digits, or d.dddE+XX when the exponent is below -5 or at least maxDigits.
std::string FormatGeneral(const Decimal& number, int maxDigits, char exponentChar) {
    std::string out;
    if (number.negative) {
        out += '-';
    }
    int position = number.scale;
    bool scientific = false;
    if (position > maxDigits || position < -3) {
        position = 1;
        scientific = true;
    }
    std::size_t next = 0;
    if (position > 0) {
        for (; position > 0; --position) {
            out += next < number.digits.size() ? number.digits[next++] : '0';
        }
    } else {
        out += '0';
    }
    if (next < number.digits.size() || position < 0) {
        out += '.';
        for (; position < 0; ++position) {
            out += '0';
        }
        out.append(number.digits, next);
    }
    if (scientific) {
        const int exponent = number.scale - 1;
        fmt::format_to(std::back_inserter(out), "{}{}{:02}", exponentChar, exponent < 0 ? '-' : '+',
                       exponent < 0 ? -exponent : exponent);
    }
    return out;
}

template <typename Float>
std::string FormatFloating(Float value, std::string_view format, int plainDigits, int customDigits) {
    // NaN and the infinities have one text for every format, even an invalid one: they are answered before the
    // format is read.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    const Specifier specifier = ParseSpecifier(format);
    const char letter = specifier.letter;
    if (letter == '\0') {
        // Custom patterns see the value at 15 significant digits for double and 7 for float, the digits the type
        // holds reliably, so a pattern never shows the binary value's representation error.
        return FormatPattern(SignificantDigits(static_cast<double>(value), customDigits), format);
    }
    const bool known =
        letter == 'R' || letter == 'r' || letter == 'G' || letter == 'g' || letter == 'F' || letter == 'f';
    if (!known) {
        throw FormatError(BadSpecifier);
    }
    const char exponentChar = (letter == 'g' || letter == 'r') ? 'e' : 'E';
    if (letter == 'F' || letter == 'f') {
        const int decimals = specifier.precision < 0 ? 2 : specifier.precision;
        // The integer part of a double has at most 309 digits.
        char buffer[MaxPrecision + 340];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                          std::chars_format::fixed, decimals);
        return std::string(buffer, result.ptr);
    }
    if (letter == 'R' || letter == 'r' || specifier.precision <= 0) {
        const Decimal number = ShortestDigits(value);
        return FormatGeneral(number, std::max(static_cast<int>(number.digits.size()), plainDigits), exponentChar);
    }
    return FormatGeneral(SignificantDigits(static_cast<double>(value), specifier.precision), specifier.precision,
                         exponentChar);
}

using Detail::EqualsIgnoringAsciiCase;
using Detail::IsWhite;

// The spelled-out values, tried when the text is no number.
bool ParseSymbol(std::string_view text, double& result) {
    text = Detail::TrimWhite(text);
    if (EqualsIgnoringAsciiCase(text, "Infinity") || EqualsIgnoringAsciiCase(text, "+Infinity")) {
        result = HUGE_VAL;
        return true;
    }
    if (EqualsIgnoringAsciiCase(text, "-Infinity")) {
        result = -HUGE_VAL;
        return true;
    }
    if (EqualsIgnoringAsciiCase(text, "NaN") || EqualsIgnoringAsciiCase(text, "+NaN") ||
        EqualsIgnoringAsciiCase(text, "-NaN")) {
        result = std::nan("");
        return true;
    }
    return false;
}

// Checks the text against the styles and rewrites the number as "digits[.digits][e[-]digits]" without sign or
// group separators. magnitudeExponent is the decimal exponent of the leading significant digit plus one
// (positive for values of at least 1), so that a result out of range can be told overflow from underflow.
bool ScanFloat(std::string_view text, NumberStyles styles, std::string& clean, bool& negative,
               std::int64_t& magnitudeExponent) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    negative = false;
    if (HasStyle(styles, NumberStyles::AllowLeadingWhite)) {
        while (i < n && IsWhite(text[i])) {
            ++i;
        }
    }
    if (HasStyle(styles, NumberStyles::AllowLeadingSign) && i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    bool digits = false;
    bool seenPoint = false;
    bool seenSignificant = false;
    std::int64_t position = 0; // exponent of the leading significant digit relative to the point, plus one
    while (i < n) {
        const char ch = text[i];
        if (ch >= '0' && ch <= '9') {
            digits = true;
            clean += ch;
            if (ch != '0' && !seenSignificant) {
                seenSignificant = true;
            }
            if (!seenPoint && seenSignificant) {
                ++position;
            } else if (seenPoint && !seenSignificant) {
                --position;
            }
            ++i;
        } else if (ch == '.' && !seenPoint && HasStyle(styles, NumberStyles::AllowDecimalPoint)) {
            seenPoint = true;
            clean += '.';
            ++i;
        } else if (ch == ',' && digits && !seenPoint && HasStyle(styles, NumberStyles::AllowThousands)) {
            ++i;
        } else {
            break;
        }
    }
    if (!digits) {
        return false;
    }
    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E') && HasStyle(styles, NumberStyles::AllowExponent)) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        if (j < n && text[j] >= '0' && text[j] <= '9') {
            // Exponents beyond a billion say nothing more than "huge" or "tiny"; stop counting there.
            while (j < n && text[j] >= '0' && text[j] <= '9') {
                if (exponent < 1'000'000'000) {
                    exponent = exponent * 10 + (text[j] - '0');
                }
                ++j;
            }
            if (negativeExponent) {
                exponent = -exponent;
            }
            i = j;
        }
    }
    if (HasStyle(styles, NumberStyles::AllowTrailingWhite)) {
        while (i < n && IsWhite(text[i])) {
            ++i;
        }
    }
    if (i != n) {
        return false;
    }
    if (exponent != 0) {
        fmt::format_to(std::back_inserter(clean), "e{}", exponent);
    }
    magnitudeExponent = seenSignificant ? position + exponent : 0;
    return true;
}

template <typename Float> bool TryParseFloating(std::string_view text, Float& result, NumberStyles styles) {
    std::string clean;
    bool negative = false;
    std::int64_t magnitudeExponent = 0;
    result = 0;
    if (!ScanFloat(text, styles, clean, negative, magnitudeExponent)) {
        double symbol = 0;
        if (!ParseSymbol(text, symbol)) {
            return false;
        }
        result = static_cast<Float>(symbol);
        return true;
    }
    Float value = 0;
    const auto parsed = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (parsed.ec == std::errc::result_out_of_range) {
        value = magnitudeExponent > 0 ? std::numeric_limits<Float>::infinity() : Float(0);
    } else if (parsed.ec != std::errc() || parsed.ptr != clean.data() + clean.size()) {
        return false;
    }
    result = negative ? -value : value;
    return true;
}

} // namespace

namespace NumberTextDetail {

std::string FormatInteger(std::uint64_t magnitude, bool negative, int bits, std::string_view format) {
    const Specifier specifier = ParseSpecifier(format);
    if (specifier.letter == '\0') {
        Decimal number{negative, fmt::format("{}", magnitude), 0};
        number.scale = static_cast<int>(number.digits.size());
        TrimTrailingZeros(number);
        return FormatPattern(std::move(number), format);
    }
    switch (specifier.letter) {
    case 'G':
    case 'g': {
        std::string digits = fmt::format("{}", magnitude);
        if (specifier.precision <= 0) {
            return negative ? "-" + digits : digits;
        }
        Decimal number{negative, std::move(digits), 0};
        number.scale = static_cast<int>(number.digits.size());
        RoundAwayFromZero(number, specifier.precision);
        TrimTrailingZeros(number);
        return FormatGeneral(number, specifier.precision, specifier.letter == 'g' ? 'e' : 'E');
    }
    case 'D':
    case 'd': {
        const int width = std::max(specifier.precision, 1);
        return fmt::format("{}{:0{}}", negative ? "-" : "", magnitude, width);
    }
    case 'X':
    case 'x': {
        // The two's complement bits in the type's width.
        std::uint64_t value = negative ? static_cast<std::uint64_t>(0) - magnitude : magnitude;
        if (bits < 64) {
            value &= (static_cast<std::uint64_t>(1) << bits) - 1;
        }
        const int width = std::max(specifier.precision, 1);
        return specifier.letter == 'X' ? fmt::format("{:0{}X}", value, width) : fmt::format("{:0{}x}", value, width);
    }
    case 'F':
    case 'f': {
        const int decimals = specifier.precision < 0 ? 2 : specifier.precision;
        std::string out = fmt::format("{}{}", negative ? "-" : "", magnitude);
        if (decimals > 0) {
            out += '.';
            out.append(static_cast<std::size_t>(decimals), '0');
        }
        return out;
    }
    default:
        throw FormatError(BadSpecifier);
    }
}

bool ParseInteger(std::string_view text, bool isSigned, std::uint64_t maxMagnitude, std::uint64_t& magnitude,
                  bool& negative, bool& overflow) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsWhite(text[i])) {
        ++i;
    }
    negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t firstDigit = i;
    magnitude = 0;
    overflow = false;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        const auto digit = static_cast<std::uint64_t>(text[i] - '0');
        // Keep scanning after an overflow: a malformed tail still makes this a format error.
        if (!overflow) {
            if (magnitude > (maxMagnitude - digit) / 10) {
                overflow = true;
            } else {
                magnitude = magnitude * 10 + digit;
            }
        }
        ++i;
    }
    if (i == firstDigit) {
        return false;
    }
    while (i < n && IsWhite(text[i])) {
        ++i;
    }
    if (i != n) {
        return false;
    }
    if (!overflow) {
        // Signed types allow one more on the negative side; unsigned ones only a negative zero.
        if (isSigned) {
            overflow = !negative && magnitude == maxMagnitude;
        } else {
            overflow = negative && magnitude != 0;
        }
    }
    if (overflow) {
        magnitude = 0;
    }
    return true;
}

void ThrowFormat() {
    throw FormatError(BadInput);
}

void ThrowOverflow(std::string_view typeName) {
    throw OverflowError(fmt::format("Value was either too large or too small for {}.", typeName));
}

} // namespace NumberTextDetail

std::string ToString(double value, std::string_view format) {
    return FormatFloating(value, format, DoublePlainDigits, DoubleCustomDigits);
}

std::string ToString(float value, std::string_view format) {
    return FormatFloating(value, format, FloatPlainDigits, FloatCustomDigits);
}

bool TryParseDouble(std::string_view text, double& result, NumberStyles styles) {
    return TryParseFloating(text, result, styles);
}

bool TryParseFloat(std::string_view text, float& result, NumberStyles styles) {
    return TryParseFloating(text, result, styles);
}

double ParseDouble(std::string_view text, NumberStyles styles) {
    double result = 0;
    if (!TryParseDouble(text, result, styles)) {
        throw FormatError(BadInput);
    }
    return result;
}

float ParseFloat(std::string_view text, NumberStyles styles) {
    float result = 0;
    if (!TryParseFloat(text, result, styles)) {
        throw FormatError(BadInput);
    }
    return result;
}

} // namespace Runtime
