/*
 * Checks, decodes, encodes and repairs UTF-8. Decode holds the validity rules; FindInvalid steps
 * through a text with it, and Repair calls FindInvalid repeatedly, putting in replacement
 * characters through Append. Append encodes only what Decode would accept, so the two agree on the
 * valid range.
 */
#include "engine/json/Utf8.h"

namespace Engine::Json {

std::size_t Utf8::Decode(std::string_view text, std::size_t position, char32_t& codePoint) noexcept {
    if (position >= text.size()) {
        return 0;
    }
    const auto byte = [&](std::size_t offset) { return static_cast<unsigned char>(text[position + offset]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t value = 0;
    // The smallest second byte each lead allows, and the largest: this rules out overlong forms, surrogates
    // (ED A0..BF) and values above U+10FFFF (F4 90.. and F5..) in one place.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Leads 80 to BF are continuation bytes, and C0 and C1 could only start overlong forms, so
    // they all fall through to the refusal.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0FU;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07U;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The position is below the size here, so the subtraction cannot wrap; a sequence cut off by
    // the end of the text is refused before its bytes are read.
    if (text.size() - position < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC starts at 2, becomes 0x82, then 0x20AC.
        value = (value << 6U) | (next & 0x3FU);
    }
    codePoint = value;
    return length;
}

std::size_t Utf8::FindInvalid(std::string_view text) noexcept {
    std::size_t position = 0;
    while (position < text.size()) {
        if (static_cast<unsigned char>(text[position]) < 0x80) {
            ++position;
            continue;
        }
        char32_t codePoint = 0;
        const std::size_t length = Decode(text, position, codePoint);
        if (length == 0) {
            // This is where the failed sequence starts, not the byte that broke it: for 61 E2 82
            // it is 1.
            return position;
        }
        position += length;
    }
    return std::string_view::npos;
}

std::string Utf8::Repair(std::string_view text) {
    std::string out;
    while (true) {
        const std::size_t bad = FindInvalid(text);
        if (bad == std::string_view::npos) {
            out.append(text);
            return out;
        }
        out.append(text.substr(0, bad));
        Append(out, kReplacementCharacter);
        // Only one byte is skipped, so the rest of a broken sequence is examined again: E2 82 41
        // becomes two replacement characters and then A. Each pass shortens the text, so the loop
        // ends.
        text.remove_prefix(bad + 1);
    }
}

void Utf8::Append(std::string& out, char32_t codePoint) {
    // Replaced before the length is chosen, so that the last branch gets at most 0x10FFFF, whose
    // lead byte is F4.
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
        codePoint = kReplacementCharacter;
    }
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0U | (codePoint >> 6U)));
        out.push_back(static_cast<char>(0x80U | (codePoint & 0x3FU)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0U | (codePoint >> 12U)));
        out.push_back(static_cast<char>(0x80U | ((codePoint >> 6U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | (codePoint & 0x3FU)));
    } else {
        out.push_back(static_cast<char>(0xF0U | (codePoint >> 18U)));
        out.push_back(static_cast<char>(0x80U | ((codePoint >> 12U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | ((codePoint >> 6U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | (codePoint & 0x3FU)));
    }
}

} // namespace Engine::Json
