#pragma once
// Guid: a 128-bit identifier, random (version 4) or parsed, written in lower-case text forms.
//
// The bytes are kept in text order, so comparison is the order of the "D" text. NewGuid draws from a
// per-thread generator seeded from std::random_device.
//
// Parse/TryParse accept, around optional white space, the forms "D" (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx),
// "N" (32 digits), "B" ({D}) and "P" ((D)), hexadecimal digits in any case; Parse throws FormatError with a
// text that names the fault (Guid.cpp).
//
// Thread safety: a value type; NewGuid may be called from any thread.

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Runtime {

class Guid {
public:
    static const Guid Empty;

    constexpr Guid() noexcept = default;
    // The sixteen bytes in the order they appear in the text.
    constexpr explicit Guid(const std::array<std::uint8_t, 16>& bytes) noexcept : bytes_(bytes) {}

    static Guid NewGuid();
    static Guid Parse(std::string_view text);
    static bool TryParse(std::string_view text, Guid& result);

    // "D": xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx, lower case.
    std::string ToString() const;
    // "D", "N" (no dashes), "B" ({D}), "P" ((D)), "X" ({0x...,{0x..}}), either case, or empty for "D". Others
    // throw FormatError.
    std::string ToString(std::string_view format) const;

    constexpr const std::array<std::uint8_t, 16>& Bytes() const noexcept { return bytes_; }

    friend constexpr bool operator==(const Guid& a, const Guid& b) noexcept = default;
    friend constexpr auto operator<=>(const Guid& a, const Guid& b) noexcept = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

inline constexpr Guid Guid::Empty{};

} // namespace Runtime

template <> struct std::hash<Runtime::Guid> {
    std::size_t operator()(const Runtime::Guid& guid) const noexcept {
        // FNV-1a over the bytes: cheap and spreads every byte.
        std::uint64_t hash = 1469598103934665603ULL;
        for (const std::uint8_t byte : guid.Bytes()) {
            hash = (hash ^ byte) * 1099511628211ULL;
        }
        return static_cast<std::size_t>(hash);
    }
};
