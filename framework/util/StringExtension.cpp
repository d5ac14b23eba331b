/*
 * Builds cleaned, shortened or re-cased copies of texts, reads numbers with a fallback and
 * searches by predicate. The functions share no state and leave their input unchanged.
 * GetShortNumberForm finds the digit runs and hands each to ShortDigits, while the parsers leave
 * the reading to the runtime and only choose between its value and the default.
 */
#include "framework/util/StringExtension.h"

#include "runtime/NumberText.h"

#include <cstddef>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The short form of one run of digits (see the header).
std::string ShortDigits(std::string_view digits) {
    const std::size_t length = digits.size();
    if (length <= 3) {
        return std::string(digits);
    }
    const bool millions = length >= 7;
    // For 12345 two digits are kept and the first dropped one is 3, giving 12.3k; 123456 keeps
    // three and gives 123k without a decimal.
    const std::size_t kept = length - (millions ? 6 : 3);
    std::string result(digits.substr(0, kept));
    const char firstDropped = digits[kept];
    if (kept <= 2 && firstDropped != '0') {
        result += '.';
        result += firstDropped;
    }
    result += millions ? 'M' : 'k';
    return result;
}

} // namespace

std::string StringExtension::GetShortNumberForm(std::string_view s) {
    std::string result(s);
    // From the end, so that shortening a run never moves the runs still to be handled.
    std::size_t end = result.size();
    while (end > 0) {
        if (!IsDigit(result[end - 1])) {
            --end;
            continue;
        }
        std::size_t start = end - 1;
        while (start > 0 && IsDigit(result[start - 1])) {
            --start;
        }
        // The view points into result, so the short form has to be a separate string before
        // replace changes that buffer.
        const std::string shortened = ShortDigits(std::string_view(result).substr(start, end - start));
        result.replace(start, end - start, shortened);
        // Scanning goes on to the left of the run, so the digits just written are not read again.
        end = start;
    }
    return result;
}

std::string StringExtension::RemoveChars(std::string_view s, char removeChar) {
    std::string result;
    result.reserve(s.size());
    for (const char c : s) {
        if (c != removeChar) {
            result += c;
        }
    }
    return result;
}

std::string StringExtension::RemoveCharsControl(std::string_view s) {
    std::string result;
    result.reserve(s.size());
    for (const char c : s) {
        // Where char is signed, UTF-8 bytes from 128 up would compare as negative and be dropped
        // without the unsigned casts.
        if (static_cast<unsigned char>(c) >= static_cast<unsigned char>(ASCII_WS) || c == ASCII_NL) {
            result += c;
        }
    }
    return result;
}

std::string StringExtension::PascalToSnakeCase(std::string_view s) {
    std::string result;
    // An underscore at most doubles the length, as in a text of capitals only.
    result.reserve(s.size() * 2);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= 'A' && c <= 'Z') {
            if (i > 0) {
                result += '_';
            }
            result += static_cast<char>(c - 'A' + 'a');
        } else {
            result += c;
        }
    }
    return result;
}

std::string StringExtension::ReplaceLastOccurrence(std::string_view source, std::string_view find,
                                                   std::string_view replace) {
    std::string result(source);
    // An empty search text would match at the end, and the replacement would be appended.
    if (find.empty()) {
        return result;
    }
    const std::size_t at = result.rfind(find);
    if (at != std::string::npos) {
        result.replace(at, find.size(), replace);
    }
    return result;
}

float StringExtension::ParseFloat(std::string_view str, float defaultValue) {
    float value = 0;
    // The parsed value is used only on success, so whatever a failed parse leaves in it has no
    // effect.
    return Runtime::TryParseFloat(str, value, Runtime::NumberStyles::Float | Runtime::NumberStyles::AllowThousands)
               ? value
               : defaultValue;
}

std::int32_t StringExtension::ParseInt(std::string_view str, std::int32_t defaultValue) {
    std::int32_t value = 0;
    return Runtime::TryParseInteger(str, value) ? value : defaultValue;
}

std::uint16_t StringExtension::ParseUShort(std::string_view str, std::uint16_t defaultValue) {
    std::uint16_t value = 0;
    return Runtime::TryParseInteger(str, value) ? value : defaultValue;
}

int StringExtension::IndexOf(std::string_view s, const std::function<bool(char)>& predicate) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (predicate(s[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int StringExtension::LastIndexOf(std::string_view s, const std::function<bool(char)>& predicate) {
    // The index is unsigned and cannot drop below 0, so the loop counts from size to 1 and reads
    // one position lower.
    for (std::size_t i = s.size(); i > 0; --i) {
        if (predicate(s[i - 1])) {
            return static_cast<int>(i - 1);
        }
    }
    return -1;
}
