/*
 * Decodes small pictures and sounds built in memory by the Media helpers and checks the values
 * they turn into. Valid files go through Resources, which picks the asset type from the requested
 * template argument. Damaged data is tried both there, where the error is logged and null
 * returned, and directly on the texture and the WAV reader, which answer with false and an
 * exception.
 */
#include "AssetsFixture.h"
#include "TestMedia.h"

namespace Engine::Testing {
namespace {

using Media::Bytes;

class MediaTest : public AssetsTest {};

TEST_F(MediaTest, PngPixelsLoadWithTheBottomRowFirst) {
    // Top row: red, green; bottom row: blue, half-transparent white.
    Write("Textures/Quad.png",
          Media::Png(2, 2, 6, {{255, 0, 0, 255, 0, 255, 0, 255}, {0, 0, 255, 255, 255, 255, 255, 128}}));
    const auto texture = Resources::Load<Texture2D>("Textures/Quad");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name(), "Quad");
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 2);
    // The file stores the red and green row first, but pixel 0 is the lower left one, so the blue
    // row leads here.
    EXPECT_EQ(texture->GetPixels32(),
              (std::vector<Color32>{{0, 0, 255, 255}, {255, 255, 255, 128}, {255, 0, 0, 255}, {0, 255, 0, 255}}));
    EXPECT_EQ(Color32(texture->GetPixel(0, 1)), Color32(255, 0, 0, 255));
    texture->SetWrapMode(TextureWrapMode::Clamp);
    // Clamping moves each coordinate to the nearest edge: (5, -3) becomes (1, 0), the lower right
    // pixel.
    EXPECT_EQ(Color32(texture->GetPixel(5, -3)), Color32(255, 255, 255, 128));
    texture->SetWrapMode(TextureWrapMode::Repeat);
    // Repeating wraps by the size of 2: -1 becomes 1 and 3 becomes 1, which is the upper right
    // pixel, green.
    EXPECT_EQ(Color32(texture->GetPixel(-1, 3)), Color32(0, 255, 0, 255));

    Write("Textures/Grey.png", Media::Png(1, 1, 0, {{77}}));
    const auto grey = Resources::Load<Texture2D>("Textures/Grey");
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->GetPixels32(), std::vector<Color32>{Color32(77, 77, 77, 255)}) << "grey becomes opaque RGBA";
}

TEST_F(MediaTest, APictureAlsoLoadsAsASpriteOverTheSameTexture) {
    // Four RGBA pixels take 16 bytes a row; the colour itself does not matter here.
    Write("Textures/Icon.png", Media::Png(4, 2, 6, {Bytes(16, 9), Bytes(16, 9)}));
    const auto sprite = Resources::Load<Sprite>("Textures/Icon");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture(), Resources::Load<Texture2D>("Textures/Icon"));
    // A second load must return the same sprite, not a new one around the same texture.
    EXPECT_EQ(sprite, Resources::Load<Sprite>("Textures/Icon"));
    EXPECT_FLOAT_EQ(sprite->rect().width, 4.0F);
    EXPECT_FLOAT_EQ(sprite->rect().height, 2.0F);
    // The pivot is in pixels: half of 4 by 2, the centre.
    EXPECT_EQ(sprite->pivot(), Vector2(2, 1));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100.0F);
    // Starting at x = 3 with width 2, the rectangle would end at 5, outside the 4 pixels of the
    // texture.
    EXPECT_THROW(Sprite::Create(sprite->texture(), Rect(3, 0, 2, 2)), Runtime::ArgumentError);
}

TEST_F(MediaTest, ADamagedPictureIsLoggedAndLeavesATextureUnchanged) {
    Bytes png = Media::Png(2, 2, 6, {Bytes(8, 1), Bytes(8, 1)});
    png.resize(png.size() - 30); // cuts into the image data
    Write("Textures/Broken.png", png);
    EXPECT_EQ(Resources::Load<Texture2D>("Textures/Broken"), nullptr);
    const auto errors = LoggedErrors();
    ASSERT_EQ(errors.size(), 1U);
    // A search with rfind from position 0 can only match at the start, so this tests that the
    // message begins with the error type and the file.
    EXPECT_EQ(errors[0].rfind("FormatError: Textures/Broken.png: ", 0), 0U) << errors[0];

    Texture2D texture(3, 1);
    EXPECT_FALSE(texture.LoadImage(png));
    EXPECT_FALSE(texture.LoadImage(Bytes{1, 2, 3}));
    EXPECT_EQ(texture.width(), 3);
    // A new texture is opaque black, and two failed loads must leave its size and these three
    // pixels as they were.
    EXPECT_EQ(texture.GetPixels32(), std::vector<Color32>(3, Color32(0, 0, 0, 255)));
}

TEST_F(MediaTest, WavSamplesBecomeFloats) {
    // 16-bit stereo: two frames.
    Bytes pcm16;
    for (const std::int16_t value : {std::int16_t{-32768}, std::int16_t{16384}, std::int16_t{0}, std::int16_t{32767}}) {
        // The cast keeps the bit pattern, so negative samples are stored in two's complement.
        Media::Put16(pcm16, static_cast<std::uint16_t>(value));
    }
    Write("Sounds/Stereo.wav", Media::Wav(1, 2, 8000, 16, pcm16));
    const auto stereo = Resources::Load<AudioClip>("Sounds/Stereo");
    ASSERT_NE(stereo, nullptr);
    EXPECT_EQ(stereo->channels(), 2);
    EXPECT_EQ(stereo->frequency(), 8000);
    // Counts frames and not single values: four numbers over two channels make 2, which also gives
    // the length of 2 / 8000 seconds.
    EXPECT_EQ(stereo->samples(), 2);
    EXPECT_FLOAT_EQ(stereo->length(), 2.0F / 8000.0F);
    // Samples are divided by 32768, so -32768 is exactly -1 and 16384 is 0.5, while the largest
    // value, 32767, stays just under 1.
    EXPECT_EQ(stereo->data(), (std::vector<float>{-1.0F, 0.5F, 0.0F, 32767.0F / 32768.0F}));

    // 8-bit mono, unsigned around 128; an odd byte count in the data chunk drops nothing but padding.
    Write("Sounds/Mono.wav", Media::Wav(1, 1, 22050, 8, {0, 128, 255}));
    const auto mono = Resources::Load<AudioClip>("Sounds/Mono");
    ASSERT_NE(mono, nullptr);
    // Each byte becomes (b - 128) / 128: 0 gives -1, 128 gives 0 and 255 gives 127 / 128.
    EXPECT_EQ(mono->data(), (std::vector<float>{-1.0F, 0.0F, 127.0F / 128.0F}));
    // Reading from offset 1 finds only two samples for five places, and the 9s show that the rest
    // of the buffer is not touched. Offset 4 lies beyond the three samples, so that call fails.
    std::vector<float> tail(5, 9.0F);
    EXPECT_TRUE(mono->GetData(tail, 1));
    EXPECT_EQ(tail, (std::vector<float>{0.0F, 127.0F / 128.0F, 9.0F, 9.0F, 9.0F}));
    EXPECT_FALSE(mono->GetData(tail, 4));
}

TEST_F(MediaTest, UnsupportedOrDamagedWavFilesAreFormatErrors) {
    struct Case {
        const char* title;
        Bytes bytes;
        const char* expected;
    };
    Bytes truncated = Media::Wav(1, 1, 8000, 16, Bytes(8, 0));
    // The chunk header still announces 8 bytes of samples, but only 5 are left.
    truncated.resize(truncated.size() - 3);
    const std::vector<Case> cases = {
        {"float samples", Media::Wav(3, 1, 8000, 32, Bytes(8, 0)), "only integer PCM samples are supported"},
        {"24-bit samples", Media::Wav(1, 1, 8000, 24, Bytes(6, 0)), "24-bit samples are not supported"},
        {"no format chunk", Media::Wav(1, 1, 8000, 16, Bytes(4, 0), false), "the format chunk is missing"},
        {"a data chunk past the end", truncated, "the chunk 'data' runs past the end of the file"},
        {"no RIFF header", Bytes{'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, "not a RIFF WAVE file"},
        {"zero channels", Media::Wav(1, 0, 8000, 16, Bytes(4, 0)), "the file has 0 channels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        try {
            // Calls the reader directly, since a load through Resources would log the error and
            // return null instead of throwing.
            WavReader::Read(c.bytes, "x", "Sounds/x.wav");
            ADD_FAILURE() << "no error";
        } catch (const Runtime::FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("Sounds/x.wav: ") + c.expected), std::string::npos)
                << error.what();
        }
    }
}

} // namespace
} // namespace Engine::Testing
