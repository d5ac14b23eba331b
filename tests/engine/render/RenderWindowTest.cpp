// The renderer drawing into a real (hidden) window: colours at chosen points of the frame, within a tolerance.

#include "WindowFixture.h"

#include "engine/assets/MeshGenerators.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/LayerMask.h"
#include "engine/render/ScreenCapture.h"
#include "engine/text/TextMesh.h"
#include "tests/support/TempDirectory.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace Engine::Testing {

// Builds small scenes of boxes, sprites and text in the fixture's hidden window, draws them and
// compares a few pixels with the colours the scene must give. MakeBox, which the fixture header
// only declares, and Colored make the objects; Draw renders the cameras and reads the frame into
// `pixels`, and At and AtWorld sample that stored copy. A change to the scene is therefore
// invisible to the checks until the frame is drawn and read again. Render settings and shader
// globals are shared state, which the fixture resets around each test.
MeshRenderer* WindowTest::MakeBox(const std::string& name, const Vector3& size, std::shared_ptr<Material> material) {
    GameObject* object = Make(name);
    MeshParameters parameters(nlohmann::json{{"size", {size.x, size.y, size.z}}});
    object->AddComponent<MeshFilter>()->SetSharedMesh(MeshGenerators::Generate("box", parameters));
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

namespace {

std::shared_ptr<Material> Colored(const std::string& shader, const Color& color) {
    auto material = std::make_shared<Material>(shader);
    material->SetColor(color);
    return material;
}

using RenderWindowTest = WindowTest;

TEST_F(RenderWindowTest, ALitCubeShowsItsColourAtTheCentreAndTheClearColourAtACorner) {
    Camera* camera = MakeCamera("Camera", Color(0, 0, 1, 1));
    // The light shines along +z, straight onto the face the camera sees.
    Make("Sun")->AddComponent<Light>();
    // With black ambient the light alone colours the cube, so the near-full red below can't come
    // from the ambient term.
    RenderSettings::SetAmbientLight(Color(0, 0, 0, 1));
    MakeBox("Cube", Vector3::one, Colored("Standard", Color(1, 0, 0, 1)));
    Draw();
    const Color centre = At(kWidth / 2.0F, kHeight / 2.0F);
    // The light's default colour is a warm white (1, 0.96, 0.84): red stays near full.
    EXPECT_GT(centre.r, 0.9F) << centre.ToString();
    EXPECT_LT(centre.g, 0.1F);
    EXPECT_LT(centre.b, 0.1F);
    EXPECT_TRUE(Near(At(2, 2), Color(0, 0, 1, 1)));
    EXPECT_TRUE(Near(At(kWidth - 3.0F, kHeight - 3.0F), Color(0, 0, 1, 1)));

    // Without the light only the ambient term lights the cube.
    RenderSettings::SetAmbientLight(Color(0.5F, 0.5F, 0.5F, 1));
    Object::DestroyImmediate(GameObject::Find("Sun"));
    Draw();
    // The unit cube reaches from -0.5 to 0.5, so this point is the middle of the face towards the
    // camera. Red 1 times ambient 0.5 gives 0.5.
    EXPECT_TRUE(Near(AtWorld(*camera, Vector3(0, 0, -0.5F)), Color(0.5F, 0, 0, 1)));
}

TEST_F(RenderWindowTest, CamerasDrawInDepthOrderAndOnlyTheLayersOfTheirMask) {
    const int late = LayerMask::NameToLayer("LateGeometry");
    Camera* game = MakeCamera("Game", Color(0, 0, 0, 1));
    game->SetCullingMask(~(1 << late));
    MakeBox("Wall", Vector3(20, 20, 1), Colored("Unlit/Color", Color(1, 0, 0, 1)));
    MeshRenderer* model = MakeBox("Model", Vector3(1, 1, 1), Colored("Unlit/Color", Color(0, 1, 0, 1)));
    model->gameObject()->SetLayer(late);
    model->transform()->SetPosition(Vector3(0, 0, 2)); // behind the wall: only a camera drawing it alone shows it

    Draw();
    EXPECT_TRUE(Near(At(kWidth / 2.0F, kHeight / 2.0F), Color(1, 0, 0, 1))) << "the game camera skips the layer";

    // A second camera of depth 10 copies the game camera, clears only the depth and draws the one layer.
    Camera* overlay = Make("Overlay")->AddComponent<Camera>();
    overlay->CopyFrom(*game);
    overlay->transform()->SetPosition(game->transform()->position());
    // Clearing the depth alone keeps the red pixels already drawn but drops the wall's depth
    // values; with those left in place the model, at z = 2 behind the wall, would fail the depth
    // test.
    overlay->SetClearFlags(CameraClearFlags::Depth);
    overlay->SetDepth(10);
    overlay->SetCullingMask(1 << late);
    Draw();
    EXPECT_TRUE(Near(At(kWidth / 2.0F, kHeight / 2.0F), Color(0, 1, 0, 1))) << "drawn over the game camera";
    EXPECT_TRUE(Near(At(10, 10), Color(1, 0, 0, 1))) << "and nothing else of the frame changed";

    // Below the game camera's depth, the game camera's clear hides it again.
    overlay->SetDepth(-1);
    Draw();
    EXPECT_TRUE(Near(At(kWidth / 2.0F, kHeight / 2.0F), Color(1, 0, 0, 1)));

    // A viewport: the game camera in the lower half only; the upper half stays black.
    overlay->SetEnabled(false);
    // The rectangle is in fractions of the screen from the bottom left: height 0.5 of 320 covers
    // rows 0 to 159. The samples at rows 80 and 240 fall well inside and well outside it.
    game->SetRect(Rect(0, 0, 1, 0.5F));
    Draw();
    EXPECT_TRUE(Near(At(kWidth / 2.0F, kHeight * 0.25F), Color(1, 0, 0, 1)));
    EXPECT_TRUE(Near(At(kWidth / 2.0F, kHeight * 0.75F), Color(0, 0, 0, 1)));
}

TEST_F(RenderWindowTest, ATransparentQuadBlendsOverWhatIsBehindIt) {
    MakeCamera("Camera", Color(0, 0, 0, 1));
    MakeBox("Back", Vector3(20, 20, 0.1F), Colored("Unlit/Color", Color(1, 0, 0, 1)))
        ->transform()
        ->SetPosition(Vector3(0, 0, 2));
    MakeBox("Glass", Vector3(2, 2, 0.1F), Colored("Unlit/Transparent", Color(0, 0, 1, 0.5F)));
    Draw();
    // Alpha 0.5 mixes half of the quad's blue with half of the red behind it: (0.5, 0, 0.5). The
    // corner below lies outside the 2 x 2 quad and keeps the full red.
    EXPECT_TRUE(Near(At(kWidth / 2.0F, kHeight / 2.0F), Color(0.5F, 0, 0.5F, 1)));
    EXPECT_TRUE(Near(At(5, 5), Color(1, 0, 0, 1)));
}

TEST_F(RenderWindowTest, TheLimitBandFollowsTheGlobalValuesAndItsKeyword) {
    Camera* camera = MakeCamera("Camera", Color(0, 0, 0, 1));
    auto material = Colored("Brindle/Grindable", Color(1, 1, 1, 1));
    RenderSettings::SetAmbientLight(Color(1, 1, 1, 1));
    MakeBox("Grindable", Vector3(2, 4, 1), material);
    Shader::SetGlobalColor(Shader::PropertyToID("_LimitZoneColor"), Color(0, 1, 0, 1));
    Shader::SetGlobalFloat(Shader::PropertyToID("_LimitZoneWidth"), 0.3F);
    Shader::SetGlobalVector(Shader::PropertyToID("_LimitZoneNormal"), Vector4(0, 1, 0, 0));
    Shader::SetGlobalVector(Shader::PropertyToID("_LimitZoneOrigin"), Vector4(0, 0, 0, 0));
    // Both points lie on the front face, which spans y = -2 to 2 at z = -0.5. They are 1 apart,
    // far more than the band's width of 0.3, so the band can colour one of them without reaching
    // the other.
    const Vector3 atZero(0, 0, -0.5F);
    const Vector3 atOne(0, 1, -0.5F);

    Draw();
    EXPECT_TRUE(Near(AtWorld(*camera, atZero), Color(1, 1, 1, 1))) << "no keyword, no band";

    material->EnableKeyword("F_LIMIT_ZONE");
    Draw();
    EXPECT_TRUE(Near(AtWorld(*camera, atZero), Color(0, 1, 0, 1)));
    EXPECT_TRUE(Near(AtWorld(*camera, atOne), Color(1, 1, 1, 1)));

    // The last write before the render phase wins.
    Shader::SetGlobalVector("_LimitZoneOrigin", Vector4(0, 5, 0, 0));
    // Had the write of 5 been kept, the band would lie above the box's top at y = 2 and neither
    // point would be green.
    Shader::SetGlobalVector("_LimitZoneOrigin", Vector4(0, 1, 0, 0));
    Draw();
    EXPECT_TRUE(Near(AtWorld(*camera, atZero), Color(1, 1, 1, 1)));
    EXPECT_TRUE(Near(AtWorld(*camera, atOne), Color(0, 1, 0, 1)));

    // The upper blink tints what lies above the band (full strength at this time and speed: sin = 1).
    material->EnableKeyword("F_LIMIT_ZONE_UPPER_BLINK");
    Shader::SetGlobalColor("_LimitZoneUpperBlinkColor", Color(1, 0, 0, 1));
    Shader::SetGlobalFloat("_LimitZoneUpperBlinkSpeed", 1.5707964F);
    Graphics::RenderCameras();
    Shader::SetGlobalFloat("_Time", 1.0F); // the renderer sets the game time each frame; draw the camera alone
    // Draw goes through RenderCameras, which would put the game time back into _Time; hence the
    // single camera and the separate read into `pixels`, which AtWorld samples.
    Graphics::RenderCamera(*camera);
    pixels = Graphics::ReadPixels(width, height);
    // 1.7 is above the band around y = 1 and still below the top of the box at 2.
    EXPECT_TRUE(Near(AtWorld(*camera, Vector3(0, 1.7F, -0.5F)), Color(1, 0, 0, 1)));
    EXPECT_TRUE(Near(AtWorld(*camera, atZero), Color(1, 1, 1, 1))) << "below the band: no blink";

    // The skip-render shader draws nothing at all.
    material->SetShaderName("Unlit/Shader+SkipRender");
    Draw();
    EXPECT_TRUE(Near(AtWorld(*camera, atZero), Color(0, 0, 0, 1)));
}

TEST_F(RenderWindowTest, AScreenshotIsAPngOfTheDrawnFrame) {
    MakeCamera("Camera", Color(0, 1, 0, 1));
    MakeBox("Cube", Vector3(1, 1, 1), Colored("Unlit/Color", Color(1, 0, 1, 1)));
    TestSupport::TempDirectory folder;
    const std::string path = folder.Path() + "/Screenshot_240x320_1.png";
    ScreenCapture::CaptureScreenshot(path);
    Graphics::RenderCameras();
    ScreenCapture::WritePending();

    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.good());
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The 1 x 1 size is a placeholder: loading the PNG gives the texture the size of the picture,
    // which the asserts check before pixels are read at window coordinates.
    Texture2D image(1, 1);
    std::string error;
    ASSERT_TRUE(image.LoadImage(bytes, error)) << error;
    ASSERT_EQ(image.width(), kWidth);
    ASSERT_EQ(image.height(), kHeight);
    EXPECT_TRUE(Near(image.GetPixel(kWidth / 2, kHeight / 2), Color(1, 0, 1, 1)));
    EXPECT_TRUE(Near(image.GetPixel(3, 3), Color(0, 1, 0, 1)));
    EXPECT_TRUE(Near(image.GetPixel(3, kHeight - 4), Color(0, 1, 0, 1))) << "rows in the right order";
}

TEST_F(RenderWindowTest, ManySmallObjectsOfOneMaterialDrawInFewCalls) {
    Camera* camera = MakeCamera("Camera", Color(0, 0, 0, 1));
    auto texture = std::make_shared<Texture2D>(4, 4);
    std::vector<Color32> white(16, Color32(255, 255, 255, 255));
    texture->SetPixels32(white);
    texture->Apply();
    const auto sprite = Sprite::Create(texture, Rect(0, 0, 4, 4), Vector2(0.5F, 0.5F), 20);
    // Made once outside the loop so that all hundred cubes share one material object; a call per
    // cube would give each its own.
    const auto cubes = Colored("Unlit/Color", Color(0, 0, 1, 1));
    for (int index = 0; index < 100; ++index) {
        // A 10 x 10 grid with steps of 0.15: index 37 gives column 7 and row 3, so x = -0.45 and y
        // = -0.3. Sprite centres span x from -1.5 to -0.15 and the cubes, shifted by 1.8, from 0.3
        // to 1.65, so the two groups stay apart.
        const float x = static_cast<float>(index % 10) * 0.15F - 1.5F;
        const float y = static_cast<float>(index / 10) * 0.15F - 0.75F;
        auto* renderer = Make("Sprite")->AddComponent<SpriteRenderer>();
        renderer->sprite = sprite;
        renderer->color = Color(0, 1, 0, 1);
        renderer->transform()->SetPosition(Vector3(x, y, 0));
        MakeBox("Cube", Vector3(0.1F, 0.1F, 0.1F), cubes)->transform()->SetPosition(Vector3(x + 1.8F, y, 0));
    }
    Draw();
    // Sprites and cubes are created in turn, so drawing them one by one would take 200 calls; a
    // count of two at most means that each kind is gathered into its own batch.
    EXPECT_LE(Graphics::lastDrawCalls(), 2) << "one batch of sprites, one of small cubes";
    EXPECT_TRUE(Near(AtWorld(*camera, Vector3(-1.5F, -0.75F, 0)), Color(0, 1, 0, 1)));
    EXPECT_TRUE(Near(AtWorld(*camera, Vector3(0.3F, -0.75F, -0.05F)), Color(0, 0, 1, 1)));
}

TEST_F(RenderWindowTest, TextOfEveryScriptDrawsInsideItsRectangleAndNowhereElse) {
    Camera* camera = MakeCamera("Camera", Color(0, 0, 0, 1));
    for (const char* line : {"Latin text!", "Русский текст", "越界  不要", "Mixed 越界 Ж"}) {
        SCOPED_TRACE(line);
        GameObject* object = Make("Label");
        auto* text = object->AddComponent<TextMesh>();
        text->text = line;
        text->rectSize = Vector2(4, 1.5F);
        text->characterSize = 0.6F;
        text->alignment = TextAnchor::MiddleCenter;
        Draw();
        // The rectangle on screen, from its corners (the camera looks at it straight on).
        const Vector3 low = camera->WorldToScreenPoint(Vector3(-2, -0.75F, 0));
        const Vector3 high = camera->WorldToScreenPoint(Vector3(2, 0.75F, 0));
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Color32 pixel = pixels[static_cast<std::size_t>(y * width + x)];
                // The background is black, so a channel sum of 60 or more out of 765 counts as
                // text; fainter pixels are ignored.
                if (pixel.r + pixel.g + pixel.b < 60) {
                    continue;
                }
                const bool in = x >= low.x - 1 && x <= high.x + 1 && y >= low.y - 1 && y <= high.y + 1;
                (in ? inside : outside) += 1;
            }
        }
        EXPECT_GT(inside, 50) << "the text shows";
        EXPECT_EQ(outside, 0) << "and nothing outside its rectangle";
        // The label goes at once, because the next script's frame would otherwise still show this
        // one.
        Object::DestroyImmediate(object);
    }
}

} // namespace
} // namespace Engine::Testing
