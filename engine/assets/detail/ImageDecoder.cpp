/*
 * Turns PNG bytes held in memory into a vector of RGBA pixels. The header is read first, and the
 * pixels are decoded only once its sides are within the limit. Each refusal puts its reason in
 * `error` and returns nothing.
 */
#include "engine/assets/detail/ImageDecoder.h"

#include <climits>
#include <cstring>
#include <memory>

// The decoder is compiled here, once, with only its PNG reader and no file access; its own code is not
// held to our warning flags.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 16384
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#elif defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#endif
#include <stb/stb_image.h>
#if defined(__clang__)
#pragma clang diagnostic pop
#elif defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace Engine::Detail {

// The decoder applies its own limit while reading, so the two must change together; were its limit
// lower, it would refuse images that the check below accepts.
static_assert(kMaxImageSide == STBI_MAX_DIMENSIONS);

std::optional<DecodedImage> DecodePng(std::span<const std::uint8_t> bytes, std::string& error) {
    // The decoder takes its length as an int, so a longer span must be refused before the cast
    // below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = bytes.empty() ? "the file is empty" : "the file is too large";
        return std::nullopt;
    }
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_memory(bytes.data(), length, &width, &height, &channels) == 0) {
        error = std::string("not a PNG image (") + stbi_failure_reason() + ")";
        return std::nullopt;
    }
    if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide) {
        error = "the image is " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels; sides must be 1 to " + std::to_string(kMaxImageSide);
        return std::nullopt;
    }
    // The 4 asks for RGBA whatever the file stores, while `channels` still receives the file's own
    // count; sizes must therefore use 4. The pointer frees the decoder's buffer on every way out,
    // including a throw from the resize below.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4), &stbi_image_free);
    if (!pixels) {
        error = std::string("the PNG data is damaged (") + stbi_failure_reason() + ")";
        return std::nullopt;
    }
    DecodedImage image;
    image.width = width;
    image.height = height;
    // At the largest sides this is 16384 x 16384 x 4 = 1,073,741,824 bytes, held beside the
    // decoder's buffer until the return.
    image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U);
    std::memcpy(image.rgba.data(), pixels.get(), image.rgba.size());
    return image;
}

} // namespace Engine::Detail
