/*
 * Looks up names and values of one enum by scanning its entries in declaration order, so the first
 * declared alias of a value wins. The constructor also makes a copy sorted by value, which the
 * lookups here don't use. Parsing trims the text, lets its first character choose between digits
 * and names, and Parse turns an empty TryParse result into an exception.
 */
#include "runtime/EnumInfo.h"

#include "runtime/Errors.h"
#include "runtime/InvariantText.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace Runtime {

// sorted_ is copied from declared_, so declared_ must stay the earlier member in the class. Eight
// bytes get a full mask because shifting a 64-bit value by 64 is undefined.
EnumInfo::EnumInfo(TypeFunction type, TypeFunction underlyingType, int underlyingBytes, bool underlyingUnsigned,
                   std::vector<Entry> declared)
    : type_(type), underlyingType_(underlyingType), underlyingBytes_(underlyingBytes),
      underlyingUnsigned_(underlyingUnsigned), declared_(std::move(declared)), sorted_(declared_) {
    // The underlying bits read as unsigned are the sort key of SortedByValue().
    const std::uint64_t mask = underlyingBytes_ >= 8
                                   ? ~std::uint64_t{0}
                                   : (std::uint64_t{1} << (8U * static_cast<unsigned>(underlyingBytes_))) - 1U;
    // For a one-byte enum the mask is 0xFF, so -1 compares as 255 and lands after 127. The stable
    // sort keeps aliases in declaration order.
    std::stable_sort(sorted_.begin(), sorted_.end(), [mask](const Entry& a, const Entry& b) {
        return (static_cast<std::uint64_t>(a.value) & mask) < (static_cast<std::uint64_t>(b.value) & mask);
    });
}

std::optional<std::string_view> EnumInfo::NameIfDefined(std::int64_t value) const {
    for (const Entry& entry : declared_) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return std::nullopt;
}

std::string EnumInfo::NameOf(std::int64_t value) const {
    if (const auto name = NameIfDefined(value)) {
        return std::string(*name);
    }
    // An unsigned 64-bit value above the signed maximum is stored as a negative number; the cast
    // restores its digits.
    return underlyingUnsigned_ ? std::to_string(static_cast<std::uint64_t>(value)) : std::to_string(value);
}

bool EnumInfo::IsDefined(std::string_view name) const {
    return std::any_of(declared_.begin(), declared_.end(), [name](const Entry& entry) { return entry.name == name; });
}

std::optional<std::int64_t> EnumInfo::ParseDigits(std::string_view digits) const {
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // A lone sign or a second one, as in "+-5", is rejected here.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // Digits too large for 64 bits fail here, before the check against the underlying type.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    const unsigned bits = 8U * static_cast<unsigned>(underlyingBytes_);
    if (underlyingUnsigned_) {
        const std::uint64_t max =
            bits >= 64 ? std::numeric_limits<std::uint64_t>::max() : (std::uint64_t{1} << bits) - 1U;
        // "-0" is accepted as zero; with one byte, 255 passes and 256 fails.
        if (magnitude > max || (negative && magnitude != 0)) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(magnitude);
    }
    const std::uint64_t positiveMax = (std::uint64_t{1} << (bits - 1U)) - 1U;
    if (negative) {
        // The negative side reaches one further: with one byte positiveMax is 127, so "-128"
        // passes and "-129" fails.
        if (magnitude > positiveMax + 1U) {
            return std::nullopt;
        }
        // Computed in unsigned arithmetic so that the most negative value does not overflow.
        return static_cast<std::int64_t>(~magnitude + 1U);
    }
    if (magnitude > positiveMax) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(magnitude);
}

std::optional<std::int64_t> EnumInfo::TryParse(std::string_view text, bool ignoreCase) const {
    text = Detail::TrimWhite(text);
    if (text.empty()) {
        return std::nullopt;
    }
    const char first = text.front();
    // No enumerator name can start with a digit or sign, so failed digits need no name search.
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        return ParseDigits(text);
    }
    for (const Entry& entry : declared_) {
        if (entry.name == text) {
            return entry.value;
        }
    }
    // A separate pass, so an exact match declared later beats an earlier one that differs in case.
    if (ignoreCase) {
        for (const Entry& entry : declared_) {
            if (Detail::EqualsIgnoringAsciiCase(entry.name, text)) {
                return entry.value;
            }
        }
    }
    return std::nullopt;
}

std::int64_t EnumInfo::Parse(std::string_view text, bool ignoreCase) const {
    // TryParse returns nothing for blank and unknown text alike, so blank text is told apart
    // first.
    if (Detail::TrimWhite(text).empty()) {
        throw ArgumentError("Must specify valid information for parsing in the string.", "value");
    }
    if (const auto value = TryParse(text, ignoreCase)) {
        return *value;
    }
    throw ArgumentError("Requested value '" + std::string(text) + "' was not found.", "value");
}

} // namespace Runtime
