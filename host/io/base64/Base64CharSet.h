#pragma once
// Base64CharSet: the RFC 4648 alphabet of the Base64 stream, its pad character and the table that turns a
// character back into its 6-bit value.

#include <array>
#include <cstdint>
#include <string_view>

namespace Modules::Zellum::Io::Base64 {

class Base64CharSet {
public:
    Base64CharSet() = delete;

    static constexpr int MaxSize = 64;
    // '='
    static constexpr std::uint8_t PadCharacter = 61;
    static constexpr std::string_view EncodeLookup = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // The value every byte that is not in the alphabet has in DecodeLookup; any value of MaxSize or more marks an
    // invalid character.
    static constexpr std::uint8_t InvalidValue = 66;
    // Indexed by an input byte: its position in EncodeLookup, or InvalidValue.
    static constexpr std::array<std::uint8_t, 256> DecodeLookup = [] {
        std::array<std::uint8_t, 256> table{};
        table.fill(InvalidValue);
        for (std::size_t i = 0; i < EncodeLookup.size(); ++i) {
            table[static_cast<std::uint8_t>(EncodeLookup[i])] = static_cast<std::uint8_t>(i);
        }
        return table;
    }();
};

} // namespace Modules::Zellum::Io::Base64
