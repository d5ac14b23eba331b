#pragma once
// The PNG decoder behind Texture2D::LoadImage: bytes in, 8-bit RGBA pixels out, top row first (as stored).
// Images wider or taller than kMaxImageSide are refused before any pixel memory is taken, so a forged header
// cannot ask for gigabytes.
//
// Thread: any (no shared state).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine::Detail {

inline constexpr int kMaxImageSide = 16384;

struct DecodedImage {
    int width = 0;
    int height = 0;
    // width × height × 4 bytes, rows from the top.
    std::vector<std::uint8_t> rgba;
};

// The image, or nothing with the reason in `error`.
std::optional<DecodedImage> DecodePng(std::span<const std::uint8_t> bytes, std::string& error);

} // namespace Engine::Detail
