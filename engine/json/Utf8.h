#pragma once
// Utf8: decoding and encoding of UTF-8 text, strictly (RFC 3629: no overlong forms, no surrogates, nothing above
// U+10FFFF), for the JSON readers and writers that check or convert text.
//
// Thread safety: pure functions; any thread.

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Json {

class Utf8 {
public:
    static constexpr char32_t kReplacementCharacter = 0xFFFD;

    // Decodes the code point that starts at text[position] into `codePoint` and gives its length in bytes (1 to 4),
    // or 0 when the bytes there are not valid UTF-8 (then `codePoint` is left alone).
    static std::size_t Decode(std::string_view text, std::size_t position, char32_t& codePoint) noexcept;
    // The offset of the first byte that does not start a valid sequence, or std::string_view::npos.
    static std::size_t FindInvalid(std::string_view text) noexcept;
    static bool IsValid(std::string_view text) noexcept { return FindInvalid(text) == std::string_view::npos; }
    // Appends the code point's bytes; a surrogate or a value above U+10FFFF appends U+FFFD instead.
    static void Append(std::string& out, char32_t codePoint);
    // The text with each byte that is not part of a valid sequence replaced by U+FFFD, for writers that must not
    // lose a whole record to one bad text; valid text comes back as it is.
    static std::string Repair(std::string_view text);
};

} // namespace Engine::Json
