/*
 * Creates, reads and writes 128-bit identifiers held as sixteen bytes in text order. Parse and
 * TryParse share ParseAny, which trims the text, picks a form by its first character and dashes,
 * and ends in ParseDigits. These helpers return nullptr on success or the failure's text, so Parse
 * can throw that text while TryParse only reports false. ToString walks the bytes once, and the
 * chosen form decides just the punctuation between them.
 */
#include "runtime/Guid.h"

#include "runtime/Errors.h"
#include "runtime/HexDigit.h"
#include "runtime/InvariantText.h"

#include <random>

namespace Runtime {
namespace {

constexpr const char* Unrecognized = "Unrecognized Guid format.";
constexpr const char* BadLength = "Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).";
constexpr const char* BadDashes = "Dashes are in the wrong position for GUID parsing.";
constexpr const char* BadChar = "Guid string should only contain hexadecimal characters.";

// Where the dashes of the "D" form stand.
constexpr std::size_t DashPositions[4] = {8, 13, 18, 23};

// Thirty-two hex digits, in order, into the bytes.
const char* ParseDigits(std::string_view digits, std::array<std::uint8_t, 16>& bytes) {
    // The digits are indexed without a length check, so callers must pass at least 32. On failure
    // the bytes before the bad pair are already written.
    for (std::size_t i = 0; i < 16; ++i) {
        const int high = HexDigit(digits[2 * i]);
        const int low = HexDigit(digits[2 * i + 1]);
        if (high < 0 || low < 0) {
            return BadChar;
        }
        // The first digit of a pair is the high half: "7f" gives 7 * 16 + 15 = 127.
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return nullptr;
}

// The "D" form without braces; nullptr on success, else the failure's text.
const char* ParseDashed(std::string_view text, std::array<std::uint8_t, 16>& bytes) {
    if (text.size() != 36) {
        return BadLength;
    }
    std::string digits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dashHere =
            i == DashPositions[0] || i == DashPositions[1] || i == DashPositions[2] || i == DashPositions[3];
        // Fails both ways: a dash missing from its place, or one standing elsewhere. Passing all
        // 36 positions leaves exactly the 32 characters ParseDigits needs.
        if (dashHere != (text[i] == '-')) {
            return BadDashes;
        }
        if (!dashHere) {
            digits += text[i];
        }
    }
    return ParseDigits(digits, bytes);
}

const char* ParseAny(std::string_view text, std::array<std::uint8_t, 16>& bytes) {
    text = Detail::TrimWhite(text);
    if (text.empty()) {
        return Unrecognized;
    }
    const char first = text.front();
    if (first == '{' || first == '(') {
        const char close = first == '{' ? '}' : ')';
        // 38 is the 36 characters of the dashed form plus the enclosing pair. The output of the
        // "X" form also starts with a brace but is longer, so it is refused here.
        if (text.size() != 38 || text.back() != close || text.find('-') == std::string_view::npos) {
            return Unrecognized;
        }
        return ParseDashed(text.substr(1, 36), bytes);
    }
    // One dash anywhere selects the dashed form, so 32 digits with a stray dash report a bad
    // length.
    if (text.find('-') != std::string_view::npos) {
        return ParseDashed(text, bytes);
    }
    if (text.size() != 32) {
        return BadLength;
    }
    return ParseDigits(text, bytes);
}

} // namespace

Guid Guid::NewGuid() {
    // Each thread seeds its own generator on its first call, so later calls need neither a lock
    // nor the device.
    thread_local std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < 16; i += 8) {
        std::uint64_t word = generator();
        for (std::size_t k = 0; k < 8; ++k) {
            // Takes the lowest byte first and shifts the next one down; two 64-bit words fill all
            // sixteen bytes.
            bytes[i + k] = static_cast<std::uint8_t>(word);
            word >>= 8;
        }
    }
    // Version 4 (random) in the high nibble of byte 6, variant 10xx in the high bits of byte 8.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    // Keeps the low six bits: 0xE7 becomes 0x27, then 0xA7, so the fourth group starts with 8, 9,
    // a or b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Guid(bytes);
}

bool Guid::TryParse(std::string_view text, Guid& result) {
    std::array<std::uint8_t, 16> bytes{};
    if (ParseAny(text, bytes) != nullptr) {
        // The caller's old value is overwritten on failure too, and the partly filled bytes are
        // dropped.
        result = Empty;
        return false;
    }
    result = Guid(bytes);
    return true;
}

Guid Guid::Parse(std::string_view text) {
    std::array<std::uint8_t, 16> bytes{};
    if (const char* failure = ParseAny(text, bytes)) {
        throw FormatError(failure);
    }
    return Guid(bytes);
}

std::string Guid::ToString() const {
    return ToString("D");
}

std::string Guid::ToString(std::string_view format) const {
    char form = format.empty() ? 'D' : format[0];
    if (form >= 'a' && form <= 'z') {
        form = static_cast<char>(form - 'a' + 'A');
    }
    if (format.size() > 1 || (form != 'D' && form != 'N' && form != 'B' && form != 'P' && form != 'X')) {
        throw FormatError(R"(Format string can be only "D", "d", "N", "n", "P", "p", "B", "b", "X" or "x".)");
    }
    constexpr const char* Hex = "0123456789abcdef";
    std::string out;
    if (form == 'X') {
        // {0xaaaaaaaa,0xbbbb,0xcccc,{0xdd,0xdd,0xdd,0xdd,0xdd,0xdd,0xdd,0xdd}}
        out += "{0x";
        for (std::size_t i = 0; i < 16; ++i) {
            // Byte 8 opens the inner braces, and each byte after it is a number of its own. Bytes
            // 4 and 6 start the two four-digit numbers.
            if (i == 8) {
                out += ",{0x";
            } else if (i == 4 || i == 6 || i > 8) {
                out += ",0x";
            }
            out += Hex[bytes_[i] >> 4];
            out += Hex[bytes_[i] & 0x0F];
        }
        out += "}}";
        return out;
    }
    if (form == 'B' || form == 'P') {
        out += form == 'B' ? '{' : '(';
    }
    for (std::size_t i = 0; i < 16; ++i) {
        // A dash goes before these bytes, matching DashPositions: byte 6 follows twelve digits and
        // one dash, so its dash stands at position 13.
        if (form != 'N' && (i == 4 || i == 6 || i == 8 || i == 10)) {
            out += '-';
        }
        out += Hex[bytes_[i] >> 4];
        out += Hex[bytes_[i] & 0x0F];
    }
    if (form == 'B' || form == 'P') {
        out += form == 'B' ? '}' : ')';
    }
    return out;
}

} // namespace Runtime
