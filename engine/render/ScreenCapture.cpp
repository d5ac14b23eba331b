/*
 * Queues screenshot paths and later writes them from a single read of the frame. CaptureScreenshot
 * only stores the path; WritePending takes the whole queue, reads the pixels and encodes them
 * once, then writes the same bytes to each path. The two meet in the static list behind Pending().
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Debug.h"
#include "engine/files/AtomicFile.h"
#include "engine/render/Graphics.h"
#include "runtime/Errors.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wmissing-field-initializers"
#elif defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb/stb_image_write.h>
#if defined(__clang__)
#pragma clang diagnostic pop
#elif defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <exception>

namespace Engine {

namespace {

std::vector<std::string>& Pending() {
    static std::vector<std::string> paths;
    return paths;
}

// The callback for stb: context is the vector whose address EncodePng passes along, and the bytes
// go on its end.
void AppendBytes(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<unsigned char>*>(context);
    const auto* begin = static_cast<const unsigned char*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
}

} // namespace

void ScreenCapture::CaptureScreenshot(std::string path) {
    Pending().push_back(std::move(path));
}

std::vector<unsigned char> ScreenCapture::EncodePng(const std::vector<Color32>& pixels, int width, int height) {
    std::vector<unsigned char> png;
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return png;
    }
    // PNG rows run from the top; the frame's from the bottom.
    const int stride = width * 4;
    // Starts at the last row in memory and steps back by a negative stride: for 2 x 3 pixels the
    // stride is 8, so rows are read from bytes 16, 8 and 0.
    const auto* last =
        reinterpret_cast<const unsigned char*>(pixels.data()) + static_cast<std::ptrdiff_t>(stride) * (height - 1);
    stbi_write_png_to_func(&AppendBytes, &png, width, height, 4, last, -stride);
    return png;
}

void ScreenCapture::WritePending() {
    std::vector<std::string> paths;
    // The swap empties the queue before anything can fail, so a failed request is dropped and not
    // tried again next frame.
    paths.swap(Pending());
    if (paths.empty()) {
        return;
    }
    int width = 0;
    int height = 0;
    const std::vector<Color32> pixels = Graphics::ReadPixels(width, height);
    if (pixels.empty()) {
        Debug::LogWarning("Screenshot not written: there is no window to capture.");
        return;
    }
    const std::vector<unsigned char> png = EncodePng(pixels, width, height);
    for (const std::string& path : paths) {
        // Caught per path, so that one that cannot be written does not stop the rest.
        try {
            AtomicFile::Write(path, std::span<const std::uint8_t>(png.data(), png.size()));
        } catch (const std::exception& error) {
            Debug::LogError("Screenshot '" + path + "' not written: " + Runtime::DescribeError(error));
        }
    }
}

} // namespace Engine
