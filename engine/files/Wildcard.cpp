#include "engine/files/Wildcard.h"

namespace Engine {

namespace {

// Length in bytes of the UTF-8 sequence starting at `at`; a stray continuation byte counts as one character.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    std::size_t length = 1;
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0U) == 0x80U) {
        ++length;
    }
    return length;
}

} // namespace

bool Wildcard::Matches(std::string_view pattern, std::string_view name) {
    // Greedy matching that remembers the last '*': on a mismatch the star takes one more character and the
    // rest of the pattern is tried again from there. Only the last star needs remembering, because an
    // earlier star could only absorb what the later one already can.
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starPattern = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starPattern = p++;
            starName = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            n += CharacterLength(name, n);
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (starPattern != std::string_view::npos) {
            p = starPattern + 1;
            starName += CharacterLength(name, starName);
            n = starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

} // namespace Engine
