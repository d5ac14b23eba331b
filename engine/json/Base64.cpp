/*
 * Converts bytes to Base64 text and back, taking three bytes as four characters through a 24-bit
 * group. Both encoders share one template, and the decoder's lookup table is built at compile time
 * from the encoder's alphabet, so the two directions cannot drift apart. A decoding failure
 * throws, so the caller gets no partial result.
 */
#include "engine/json/Base64.h"

#include "runtime/Errors.h"

#include <array>

namespace Engine::Json {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Cannot be mistaken for a decoded value, since those run from 0 to 63.
constexpr std::uint8_t kInvalid = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
    std::array<std::uint8_t, 256> table{};
    for (auto& entry : table) {
        entry = kInvalid;
    }
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        // The index goes through unsigned char because a plain char may be negative.
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
    }
    return table;
}
constexpr std::array<std::uint8_t, 256> kDecode = MakeDecodeTable();

// Byte is std::uint8_t or char. The reserved size rounds up to whole groups: 4 bytes give (4 + 2)
// / 3 * 4 = 8 characters.
template <class Byte> std::string EncodeBytes(const Byte* data, std::size_t size) {
    std::string out;
    out.reserve((size + 2) / 3 * 4);
    std::size_t i = 0;
    const auto at = [&](std::size_t index) {
        // Without the inner cast a negative char would be sign-extended and set the group's higher
        // bits.
        return static_cast<std::uint32_t>(static_cast<std::uint8_t>(data[index]));
    };
    // "Man" is 0x4D616E, which splits into 19, 22, 5, 46 and gives "TWFu".
    for (; i + 3 <= size; i += 3) {
        const std::uint32_t group = (at(i) << 16U) | (at(i + 1) << 8U) | at(i + 2);
        out += kAlphabet[(group >> 18U) & 0x3FU];
        out += kAlphabet[(group >> 12U) & 0x3FU];
        out += kAlphabet[(group >> 6U) & 0x3FU];
        out += kAlphabet[group & 0x3FU];
    }
    // One byte left fills two characters, the second padded with four zero bits: "M" gives "TQ==".
    if (size - i == 1) {
        const std::uint32_t group = at(i) << 16U;
        out += kAlphabet[(group >> 18U) & 0x3FU];
        out += kAlphabet[(group >> 12U) & 0x3FU];
        out += "==";
    } else if (size - i == 2) {
        // Two bytes left fill three characters with two zero bits at the end: "Ma" gives "TWE=".
        const std::uint32_t group = (at(i) << 16U) | (at(i + 1) << 8U);
        out += kAlphabet[(group >> 18U) & 0x3FU];
        out += kAlphabet[(group >> 12U) & 0x3FU];
        out += kAlphabet[(group >> 6U) & 0x3FU];
        out += '=';
    }
    return out;
}

} // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    return EncodeBytes(bytes.data(), bytes.size());
}

std::string Base64::Encode(std::string_view bytes) {
    return EncodeBytes(bytes.data(), bytes.size());
}

std::vector<std::uint8_t> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        throw Runtime::FormatError("invalid Base64: the text has " + std::to_string(text.size()) +
                                   " characters, not a multiple of 4");
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        // A non-empty text has at least four characters here, so size() - 2 is a valid index. At
        // most two '=' count as padding; a third stays in the data and fails the lookup below.
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    const std::size_t data = text.size() - padding;
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < data; ++i) {
        const std::uint8_t value = kDecode[static_cast<unsigned char>(text[i])];
        if (value == kInvalid) {
            throw Runtime::FormatError(
                std::string("invalid Base64: ") +
                (text[i] == '=' ? "padding before the end" : "a character outside the alphabet") + " at offset " +
                std::to_string(i));
        }
        group = (group << 6U) | value;
        // Four characters complete 24 bits, and each cast keeps the low byte of its shift.
        if (i % 4 == 3) {
            out.push_back(static_cast<std::uint8_t>(group >> 16U));
            out.push_back(static_cast<std::uint8_t>(group >> 8U));
            out.push_back(static_cast<std::uint8_t>(group));
            group = 0;
        }
    }
    if (padding == 1) {
        // Three characters carry two bytes and two bits that must be zero.
        if ((group & 0x3U) != 0) {
            throw Runtime::FormatError("invalid Base64: the bits before the padding are not zero");
        }
        // The group holds 18 bits, so the bytes start at bits 10 and 2: "TWE=" gives 0x4D and
        // 0x61.
        out.push_back(static_cast<std::uint8_t>(group >> 10U));
        out.push_back(static_cast<std::uint8_t>(group >> 2U));
    } else if (padding == 2) {
        // Two characters carry 12 bits, one byte and four that must be zero. "TR==" is refused,
        // since it would otherwise decode to the same byte as "TQ==".
        if ((group & 0xFU) != 0) {
            throw Runtime::FormatError("invalid Base64: the bits before the padding are not zero");
        }
        out.push_back(static_cast<std::uint8_t>(group >> 4U));
    }
    return out;
}

} // namespace Engine::Json
