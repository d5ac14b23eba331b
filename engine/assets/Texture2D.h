#pragma once
// Texture2D: a picture of 8-bit RGBA pixels, loaded from a PNG file under the resources or made in code.
//
// Pixel (0, 0) is the bottom-left corner and rows run upwards, as texture coordinates do; a PNG's top row
// becomes the last row. GetPixel reads outside the picture by the wrap mode (Repeat, Clamp, Mirror), SetPixel
// ignores coordinates outside it. Apply() tells the renderer that the pixels changed (updateCount grows); the
// renderer's handle stays 0 until a renderer assigns one.
//
// Thread: the main thread only.

#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Color32.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

class Texture2D final : public Object {
public:
    BRINDLE_OBJECT(Texture2D)

    // width × height opaque black pixels. Sides outside 1 .. 16384 are Runtime::ArgumentOutOfRangeError
    // ("width" / "height").
    Texture2D(int width, int height, std::string name = "");

    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    // Rows from the bottom, width × height entries.
    const std::vector<Color32>& GetPixels32() const noexcept { return pixels_; }
    // Runtime::ArgumentError when the count is not width × height.
    void SetPixels32(std::span<const Color32> pixels);

    // Replaces size and pixels with the decoded PNG. False, leaving the texture as it was, when the bytes are
    // not a PNG image (or one larger than 16384 pixels a side).
    bool LoadImage(std::span<const std::uint8_t> data);
    // The same, with the reason for a failure in `error`.
    bool LoadImage(std::span<const std::uint8_t> data, std::string& error);
    // New size, every pixel opaque black. Sizes as in the constructor.
    void Reinitialize(int width, int height);

    void Apply() noexcept { ++updateCount_; }
    std::uint32_t updateCount() const noexcept { return updateCount_; }

    TextureWrapMode wrapMode() const noexcept { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) noexcept { wrapMode_ = mode; }
    FilterMode filterMode() const noexcept { return filterMode_; }
    void SetFilterMode(FilterMode mode) noexcept { filterMode_ = mode; }

    std::uint64_t nativeHandle() const noexcept { return nativeHandle_; }
    void SetNativeHandle(std::uint64_t handle) noexcept { nativeHandle_ = handle; }

private:
    std::size_t IndexOf(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    FilterMode filterMode_ = FilterMode::Bilinear;
    std::uint64_t nativeHandle_ = 0;
    std::uint32_t updateCount_ = 0;
};
BRINDLE_TYPE(Texture2D, "Engine", "Texture2D");

} // namespace Engine
