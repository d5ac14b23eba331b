// Pictures of models drawn off-screen: framed by their bounds whatever their size and place, on a transparent
// background, without the rest of the scene, and leaving the window's frame and the scene as they were.

#include "WindowFixture.h"

#include "engine/assets/MeshGenerators.h"
#include "engine/render/ModelPicture.h"
#include "tests/support/TempDirectory.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Engine::Testing {
namespace {

using ModelPictureTest = WindowTest;

// The covered pixels' (alpha above half) bounding box: x0, y0, x1, y1; all -1 when nothing is covered.
struct Cover {
    int x0 = -1;
    int y0 = -1;
    int x1 = -1;
    int y1 = -1;
    int count = 0;
};

// Expects size x size pixels stored row by row, with pixel (x, y) at y * size + x. The box it
// returns includes both its end pixels, so a width is x1 - x0 + 1.
Cover Covered(const std::vector<Color32>& pixels, int size) {
    Cover cover;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (pixels[static_cast<std::size_t>(y * size + x)].a < 128) {
                continue;
            }
            // The first covered pixel sets the minimum outright, because std::min against the
            // initial -1 would stay at -1. The maxima need no such case.
            cover.x0 = cover.count == 0 ? x : std::min(cover.x0, x);
            cover.y0 = cover.count == 0 ? y : std::min(cover.y0, y);
            cover.x1 = std::max(cover.x1, x);
            cover.y1 = std::max(cover.y1, y);
            ++cover.count;
        }
    }
    return cover;
}

// An unlit material shows its colour whatever the lighting, so pixels can be compared with it in a
// scene that has no light.
std::shared_ptr<Material> Unlit(const Color& color) {
    auto material = std::make_shared<Material>("Unlit/Color");
    material->SetColor(color);
    return material;
}

TEST_F(ModelPictureTest, AModelIsFramedByItsBoundsWhateverItsSizeAndPlaceOnATransparentBackground) {
    constexpr int kSize = 96;
    PictureSettings settings;
    settings.size = kSize;
    // Looking straight along +z keeps the picture's axes in line with the world's, so the sphere's
    // bounding cube is seen face on.
    settings.viewDirection = Vector3(0, 0, 1);
    // The radii differ by a factor of 4000 and two of the places lie off the origin, so a fixed
    // camera distance or target would fail at least one row.
    const struct {
        float radius;
        Vector3 place;
    } rows[] = {{0.5F, Vector3::zero}, {40.0F, Vector3(1000, -30, 5)}, {0.01F, Vector3(0, 2, 0)}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.radius);
        GameObject* ball = Make("Ball");
        ball->transform()->SetPosition(row.place);
        ball->AddComponent<MeshFilter>()->SetSharedMesh(
            MeshGenerators::Generate("sphere", nlohmann::json{{"radius", row.radius}}));
        ball->AddComponent<MeshRenderer>()->SetSharedMaterial(Unlit(Color(1, 0, 0, 1)));
        const std::vector<Color32> pixels = ModelPicture::Render(*ball, settings);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kSize * kSize));
        const Cover cover = Covered(pixels, kSize);
        // The sphere's silhouette is centred; its bounds' enclosing sphere (√3 times as wide) fills the picture
        // less the margins, so the ball spans about (1 - 2 × 0.04) / √3 of the side.
        const float expected = (1.0F - 2.0F * settings.margin) / std::sqrt(3.0F) * kSize;
        // With a margin of 0.04 and a side of 96, the expected width is 0.92 / 1.732 x 96, about
        // 51 pixels. The tolerance of 4 allows for the sphere's facets, perspective and pixel
        // rounding.
        EXPECT_NEAR(static_cast<float>(cover.x1 - cover.x0 + 1), expected, 4.0F);
        EXPECT_NEAR(static_cast<float>(cover.y1 - cover.y0 + 1), expected, 4.0F);
        EXPECT_NEAR((cover.x0 + cover.x1) / 2.0F, kSize / 2.0F, 2.0F);
        EXPECT_NEAR((cover.y0 + cover.y1) / 2.0F, kSize / 2.0F, 2.0F);
        const Color32 centre = pixels[static_cast<std::size_t>(kSize / 2 * kSize + kSize / 2)];
        EXPECT_GT(centre.r, 240);
        EXPECT_LT(centre.g, 16);
        EXPECT_EQ(pixels[0].a, 0) << "the corner is background";
        // Destroyed at once, so the next row starts without this ball in the scene.
        Object::DestroyImmediate(ball);
    }
}

TEST_F(ModelPictureTest, ThePictureLeavesOutTheRestOfTheSceneAndLeavesTheWindowsFrameAndTheLayersAsTheyWere) {
    MakeCamera("Camera", Color(0, 0, 1, 1));
    // A wall right behind the model, which the scene's camera sees and the picture must not.
    MakeBox("Wall", Vector3(50, 50, 1), Unlit(Color(0, 1, 0, 1)))->transform()->SetPosition(Vector3(0, 0, 3));
    MeshRenderer* model = MakeBox("Model", Vector3(1, 1, 1), Unlit(Color(1, 1, 1, 1)));
    // A layer other than the default 0 lets the check below notice if the model came back on a
    // different one.
    model->gameObject()->SetLayer(4);
    Draw();
    // Copied before the picture is made, as the reference for the frame drawn again at the end.
    const std::vector<Color32> before = pixels;

    PictureSettings settings;
    settings.size = 64;
    // Magenta has full red and no green, and the model is white, so only the green wall can match
    // the test for high green with low red.
    settings.background = Color(1, 0, 1, 1);
    const std::vector<Color32> picture = ModelPicture::Render(*model->gameObject(), settings);
    for (const Color32& pixel : picture) {
        ASSERT_FALSE(pixel.g > 128 && pixel.r < 64) << "the wall is in the picture";
    }
    EXPECT_EQ(picture[0].r, 255);
    EXPECT_EQ(picture[0].b, 255);
    EXPECT_EQ(picture[0].a, 255) << "a given background colour is kept";
    EXPECT_GT(Covered(picture, 64).count, 64 * 64 / 10);

    EXPECT_EQ(model->gameObject()->layer(), 4);
    EXPECT_EQ(Camera::allCamerasCount(), 1) << "the picture's camera is gone";
    // The screen size is shared state; the 64-pixel picture must not leave its own size behind.
    EXPECT_EQ(Screen::width(), kWidth);
    Graphics::RenderCameras();
    int w = 0;
    int h = 0;
    // The comparison is exact for every pixel, so any render state the picture left changed and
    // that affects the frame would show up here.
    EXPECT_EQ(Graphics::ReadPixels(w, h), before) << "the window's frame draws as before";
}

TEST_F(ModelPictureTest, AMeshPictureIsWrittenAsAPngAndBadInputIsRefused) {
    TestSupport::TempDirectory folder;
    PictureSettings settings;
    settings.size = 32;
    // This overload takes a bare mesh, and a null material is allowed: the mesh is still drawn
    // with something visible.
    const std::vector<Color32> picture = ModelPicture::Render(MeshGenerators::Generate("cylinder"), nullptr, settings);
    EXPECT_GT(Covered(picture, 32).count, 0);
    const std::string path = folder.Path() + "/cylinder.png";
    ModelPicture::WritePng(path, picture, 32);
    // Binary mode matters because the signature contains a carriage return, a line feed and the
    // byte 0x1a, which text mode may alter on some platforms.
    std::ifstream file(path, std::ios::binary);
    std::string head(8, '\0');
    file.read(head.data(), 8);
    // These eight bytes are the standard PNG signature. None of them is zero, so comparing with a
    // plain string literal covers them all.
    EXPECT_EQ(head, "\x89PNG\r\n\x1a\n");

    // Unlike the material, the mesh is required, and a null one is refused.
    EXPECT_THROW(ModelPicture::Render(nullptr), Runtime::ArgumentNullError);
    settings.size = 0;
    EXPECT_THROW(ModelPicture::Render(MeshGenerators::Generate("box"), nullptr, settings),
                 Runtime::ArgumentOutOfRangeError);
    // An object with no renderer has no bounds to place the camera by, so it is refused instead of
    // giving an empty picture.
    GameObject* empty = Make("Empty");
    EXPECT_THROW(ModelPicture::Render(*empty), Runtime::ArgumentError) << "nothing to frame";
}

} // namespace
} // namespace Engine::Testing
