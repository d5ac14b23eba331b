/*
 * Keeps a picture as one row-major vector of pixels and maps coordinates to it through IndexOf.
 * The size and the vector change together in Reinitialize and LoadImage, so the vector holds width
 * × height entries. Reads are wrapped into range first and writes are range-checked. Only
 * LoadImage calls Apply itself; after the other changes that is up to the caller.
 */
#include "engine/assets/Texture2D.h"

#include "engine/assets/detail/ImageDecoder.h"
#include "runtime/Errors.h"

#include <string>

namespace Engine {
namespace {

constexpr Color32 kOpaqueBlack{0, 0, 0, 255};

void CheckSide(int side, const char* name) {
    if (side < 1 || side > Detail::kMaxImageSide) {
        throw Runtime::ArgumentOutOfRangeError(name, "Texture sides must be 1 to " +
                                                         std::to_string(Detail::kMaxImageSide) + " pixels.");
    }
}

// The coordinate inside 0 .. size - 1 that `value` reads under the wrap mode.
int Wrap(int value, int size, TextureWrapMode mode) {
    switch (mode) {
    case TextureWrapMode::Clamp:
        return value < 0 ? 0 : (value >= size ? size - 1 : value);
    // The pattern repeats every two sizes, the second half running backwards. With size 4, 4 reads
    // 3 and 5 reads 2; -1 leaves the remainder -1, becomes 7 and reads 0, so edge pixels appear
    // twice.
    case TextureWrapMode::Mirror: {
        const int period = 2 * size;
        int folded = value % period;
        if (folded < 0) {
            folded += period;
        }
        return folded < size ? folded : period - 1 - folded;
    }
    case TextureWrapMode::Repeat:
    default: {
        // The remainder takes the sign of the dividend in C++: with size 4, -1 gives -1 and needs
        // the added size to become 3.
        const int folded = value % size;
        return folded < 0 ? folded + size : folded;
    }
    }
}

} // namespace

Texture2D::Texture2D(int width, int height, std::string name) : Object(std::move(name)) {
    Reinitialize(width, height);
}

// Does no range check; callers bring both coordinates inside the picture first. Widening before
// the multiplication keeps the product out of int.
std::size_t Texture2D::IndexOf(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
}

Color Texture2D::GetPixel(int x, int y) const {
    return static_cast<Color>(pixels_[IndexOf(Wrap(x, width_, wrapMode_), Wrap(y, height_, wrapMode_))]);
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
        pixels_[IndexOf(x, y)] = Color32(color);
    }
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
    if (pixels.size() != pixels_.size()) {
        throw Runtime::ArgumentError("The pixel count " + std::to_string(pixels.size()) + " does not match the " +
                                         std::to_string(width_) + " x " + std::to_string(height_) + " texture.",
                                     "pixels");
    }
    pixels_.assign(pixels.begin(), pixels.end());
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> data) {
    std::string error;
    return LoadImage(data, error);
}

// Decoding goes into a separate image, so a failure returns before any member has changed.
bool Texture2D::LoadImage(std::span<const std::uint8_t> data, std::string& error) {
    const auto image = Detail::DecodePng(data, error);
    if (!image) {
        return false;
    }
    width_ = image->width;
    height_ = image->height;
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    const auto rowBytes = static_cast<std::size_t>(width_) * 4U;
    // With a height of 3, row 0 reads the file's row 2 and row 2 reads its row 0.
    for (int row = 0; row < height_; ++row) {
        // The file's top row is the texture's last.
        const std::uint8_t* source = image->rgba.data() + static_cast<std::size_t>(height_ - 1 - row) * rowBytes;
        for (int x = 0; x < width_; ++x) {
            const std::uint8_t* p = source + static_cast<std::size_t>(x) * 4U;
            pixels_[IndexOf(x, row)] = Color32(p[0], p[1], p[2], p[3]);
        }
    }
    Apply();
    return true;
}

// Both sides are checked before either is stored, so a bad height does not leave a new width with
// the old pixels.
void Texture2D::Reinitialize(int width, int height) {
    CheckSide(width, "width");
    CheckSide(height, "height");
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kOpaqueBlack);
}

} // namespace Engine
