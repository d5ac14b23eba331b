#pragma once
// Base64: bytes as text and back in the standard encoding of RFC 4648 (section 4: the alphabet A-Z a-z 0-9 + /,
// '=' padding to a multiple of four characters, no line breaks).
//
// Decoding is strict, for outside input: a character outside the alphabet (white space included), a length that
// is not a multiple of four, padding anywhere but at the end, and padding whose dropped bits are not zero are
// each a Runtime::FormatError saying which.
//
// Thread safety: pure functions; any thread.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Json {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view bytes);
    static std::vector<std::uint8_t> Decode(std::string_view text);
};

} // namespace Engine::Json
