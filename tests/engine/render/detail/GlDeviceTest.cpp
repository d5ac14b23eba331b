// The device's texture uploads in a real (hidden) window: the filtering each filter mode gets.

#include "tests/engine/render/WindowFixture.h"

#include "engine/assets/Texture2D.h"
#include "engine/render/detail/GlDevice.h"

#include <epoxy/gl.h>

#include <memory>

namespace Engine::Testing {
namespace {

using GlDeviceTest = WindowTest;

struct Filtering {
    GLint minify = 0;
    GLint magnify = 0;
    // 0 when the driver has no anisotropic filtering.
    float anisotropy = 0.0F;
};

Filtering Upload(Detail::GlDevice& device, const Texture2D& texture) {
    device.TextureId(texture); // binds it
    Filtering filtering;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filtering.minify);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filtering.magnify);
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
        epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic")) {
        glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, &filtering.anisotropy);
    }
    return filtering;
}

// A texture without mipmaps must not be filtered anisotropically: each sample of a distant surface at a grazing
// angle would read the base level across its whole footprint, which stalls a software rasterizer for minutes a
// frame. Only the mipmapped (trilinear) texture gets anisotropy, and a texture that stops being trilinear loses it
// with its next upload.
TEST_F(GlDeviceTest, OnlyMipmappedTexturesAreFilteredAnisotropically) {
    Detail::GlDevice* device = Detail::GlDevice::Current();
    ASSERT_NE(device, nullptr);
    struct Case {
        FilterMode mode;
        GLint minify;
        GLint magnify;
        bool anisotropic;
    };
    const Case cases[] = {
        {FilterMode::Point, GL_NEAREST, GL_NEAREST, false},
        {FilterMode::Bilinear, GL_LINEAR, GL_LINEAR, false},
        {FilterMode::Trilinear, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, true},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(static_cast<int>(sample.mode));
        auto texture = std::make_shared<Texture2D>(16, 16);
        texture->SetFilterMode(sample.mode);
        const Filtering filtering = Upload(*device, *texture);
        EXPECT_EQ(filtering.minify, sample.minify);
        EXPECT_EQ(filtering.magnify, sample.magnify);
        if (filtering.anisotropy != 0.0F) {
            EXPECT_FLOAT_EQ(filtering.anisotropy, sample.anisotropic ? Detail::GlDevice::kMaxAnisotropy : 1.0F);
        }
    }

    auto texture = std::make_shared<Texture2D>(16, 16);
    texture->SetFilterMode(FilterMode::Trilinear);
    Upload(*device, *texture);
    texture->SetFilterMode(FilterMode::Bilinear);
    texture->Apply();
    const Filtering filtering = Upload(*device, *texture);
    EXPECT_EQ(filtering.minify, GL_LINEAR);
    if (filtering.anisotropy != 0.0F) {
        EXPECT_FLOAT_EQ(filtering.anisotropy, 1.0F);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace
} // namespace Engine::Testing
