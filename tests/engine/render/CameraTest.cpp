/*
 * Checks how a camera converts points between world, viewport and screen space, and how it derives
 * its pixel rectangle, aspect, rays, copied settings and place in the camera lists. The fixture
 * fixes a 540 x 960 screen around each test, and the expected pixel numbers follow from that size.
 * Each test makes its own cameras, changes them through setters and reads the results back at
 * once, without running a frame in between.
 */
#include "engine/render/Camera.h"
#include "engine/core/Screen.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Engine::Testing {
namespace {

class CameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The aspect 540 / 960 = 0.5625 gives the expected widths: a view 20 units high is 20 x
        // 0.5625 = 11.25 wide.
        Screen::SetSize(540, 960);
    }
    void TearDown() override {
        // The size is static state that outlives the test object, so it is put back here, in the
        // reverse order of SetUp.
        Screen::Reset();
        EngineTest::TearDown();
    }

    // The new object carries no MainCamera tag, so Camera::main() does not find its camera until a
    // test sets one.
    static Camera* MakeCamera(const std::string& name) { return Make(name)->AddComponent<Camera>(); }
};

TEST_F(CameraTest, WorldScreenAndViewportPointsConvertBothWays) {
    struct Case {
        const char* name;
        bool orthographic;
        Rect viewport;
        Vector3 world;
        // x and y run from 0 to 1 across the camera's own viewport, and z is the distance along
        // the view in world units. For "nearer point" the distance is 5, the view there is 10
        // high, and y = 0.5 + 2.5 / 10 = 0.75.
        Vector3 viewportPoint;
    };
    // The camera stands at (0, 0, -10) looking along +z; the portrait screen is 540 x 960. At distance 10 a
    // 90-degree view is 20 units high and 11.25 wide; an orthographic one of size 5 is 10 high and 5.625 wide.
    const std::vector<Case> cases = {
        {"centre", false, Rect(0, 0, 1, 1), Vector3(0, 0, 0), Vector3(0.5F, 0.5F, 10)},
        {"top right corner", false, Rect(0, 0, 1, 1), Vector3(5.625F, 10, 0), Vector3(1, 1, 10)},
        {"nearer point", false, Rect(0, 0, 1, 1), Vector3(0, 2.5F, -5), Vector3(0.5F, 0.75F, 5)},
        {"orthographic", true, Rect(0, 0, 1, 1), Vector3(-2.8125F, 2.5F, 30), Vector3(0, 0.75F, 40)},
        {"upper half viewport", false, Rect(0, 0.5F, 1, 0.5F), Vector3(0, 10, 0), Vector3(0.5F, 1, 10)},
    };
    Camera* camera = MakeCamera("Camera");
    camera->transform()->SetPosition(Vector3(0, 0, -10));
    // The angle is vertical: at distance 10 the height is 2 x 10 x tan(45°) = 20.
    camera->SetFieldOfView(90);
    camera->SetOrthographicSize(5);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // One camera serves all rows, so projection and viewport are set for each of them;
        // otherwise the orthographic row would carry over into the one after it.
        camera->SetOrthographic(each.orthographic);
        camera->SetRect(each.viewport);
        EXPECT_EQ(camera->WorldToViewportPoint(each.world), each.viewportPoint);
        EXPECT_EQ(camera->ViewportToWorldPoint(each.viewportPoint), each.world);
        const Vector3 screen = camera->WorldToScreenPoint(each.world);
        const Rect pixels = camera->pixelRect();
        // The expected pixel is the viewport's corner plus a fraction of its size, with z passed
        // through. In the upper half viewport y is 480 + 1 x 480 = 960.
        EXPECT_EQ(screen, Vector3(pixels.x + each.viewportPoint.x * pixels.width,
                                  pixels.y + each.viewportPoint.y * pixels.height, each.viewportPoint.z));
        EXPECT_EQ(camera->ScreenToWorldPoint(screen), each.world);
        EXPECT_EQ(camera->ScreenToViewportPoint(screen), each.viewportPoint);
    }
}

TEST_F(CameraTest, PixelRectIsTheViewportClippedToTheScreenAndGivesTheAspect) {
    Camera* camera = MakeCamera("Camera");
    EXPECT_EQ(camera->pixelRect(), Rect(0, 0, 540, 960));
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5625F);
    // The square view of a portrait screen: full width, height width / height.
    camera->SetRect(Rect(0, 0, 1, 540.0F / 960.0F));
    EXPECT_EQ(camera->pixelRect(), Rect(0, 0, 540, 540));
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0F);
    // The viewport spans -0.5 to 0.5 across and 0.5 to 1.5 up. Clipping leaves 0 to 0.5 and 0.5 to
    // 1, which is 270 x 480 pixels starting at y = 480.
    camera->SetRect(Rect(-0.5F, 0.5F, 1, 1));
    EXPECT_EQ(camera->pixelRect(), Rect(0, 480, 270, 480));
    // A set aspect overrides the one derived from the pixels until ResetAspect, which brings back
    // 270 / 480 = 0.5625.
    camera->SetAspect(2);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0F);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5625F);
    // This viewport starts beyond the screen, so clipping leaves no width, and the aspect falls
    // back to 1 instead of a quotient of zeros.
    camera->SetRect(Rect(2, 2, 1, 1));
    EXPECT_EQ(camera->pixelWidth(), 0);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0F) << "an empty viewport has no aspect of its own";
}

TEST_F(CameraTest, RaysStartOnTheNearPlaneAndRunThroughThePoint) {
    Camera* camera = MakeCamera("Camera");
    camera->transform()->SetRotation(Quaternion::Euler(0, 90, 0)); // looking along +x
    const Ray centre = camera->ViewportPointToRay(Vector3(0.5F, 0.5F, 0));
    // No near plane is set in this test, so 0.3 is the camera's default near distance, measured
    // along +x from the origin.
    EXPECT_EQ(centre.origin(), Vector3(0.3F, 0, 0));
    EXPECT_EQ(centre.direction(), Vector3(1, 0, 0));
    const Ray corner = camera->ScreenPointToRay(Vector3(540, 960, 0));
    // In perspective every point of a ray falls on the same pixel, so a point 50 units along it
    // must project back to the corner it came from. The tolerance allows for float rounding.
    const Vector3 far = camera->WorldToScreenPoint(corner.GetPoint(50));
    EXPECT_NEAR(far.x, 540.0F, 0.01F);
    EXPECT_NEAR(far.y, 960.0F, 0.01F);
    camera->SetOrthographic(true);
    // Orthographic rays are parallel, so even the one through the corner keeps the camera's own
    // direction.
    EXPECT_EQ(camera->ViewportPointToRay(Vector3(1, 1, 0)).direction(), Vector3(1, 0, 0));
}

TEST_F(CameraTest, CopyFromTakesEverySettingButNotThePose) {
    Camera* game = MakeCamera("Game");
    game->SetClearFlags(CameraClearFlags::SolidColor);
    game->SetBackgroundColor(Color(1, 0, 0, 1));
    game->SetCullingMask(0b101);
    game->SetOrthographic(true);
    game->SetOrthographicSize(7);
    game->SetFieldOfView(40);
    game->SetNearClipPlane(0.5F);
    game->SetFarClipPlane(80);
    game->SetRect(Rect(0, 0, 1, 0.5F));
    game->SetDepth(-1);
    game->transform()->SetPosition(Vector3(1, 2, 3));

    Camera* late = MakeCamera("Late");
    late->CopyFrom(*game);
    EXPECT_EQ(late->clearFlags(), CameraClearFlags::SolidColor);
    EXPECT_EQ(late->backgroundColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(late->cullingMask(), 0b101);
    EXPECT_TRUE(late->orthographic());
    EXPECT_FLOAT_EQ(late->orthographicSize(), 7);
    EXPECT_FLOAT_EQ(late->fieldOfView(), 40);
    EXPECT_FLOAT_EQ(late->nearClipPlane(), 0.5F);
    EXPECT_FLOAT_EQ(late->farClipPlane(), 80);
    EXPECT_EQ(late->rect(), Rect(0, 0, 1, 0.5F));
    EXPECT_FLOAT_EQ(late->depth(), -1);
    // The position belongs to the transform, so the copy stays at the origin although the source
    // was moved to (1, 2, 3).
    EXPECT_EQ(late->transform()->position(), Vector3::zero);
    EXPECT_TRUE(late->DrawsLayer(2));
    EXPECT_FALSE(late->DrawsLayer(1));
    // The mask 0b101 holds layers 0 and 2. Layer 32 has no bit in a 32-bit mask, and a shift that
    // wrapped round to bit 0 would wrongly answer true here.
    EXPECT_FALSE(late->DrawsLayer(32));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCameraAndAllCamerasListsTheEnabledOnes) {
    Camera* gui = MakeCamera("Gui");
    Camera* game = MakeCamera("Game");
    EXPECT_EQ(Camera::main(), nullptr);
    game->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), game);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{gui, game}));

    game->SetEnabled(false);
    // The tag alone is not enough, and the enabled but untagged camera does not step in as main.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 1);
    game->SetEnabled(true);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{gui, game}));
    // Deactivating the object removes its camera from the list, although the component's own
    // enabled flag is untouched.
    gui->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{game}));
}

} // namespace
} // namespace Engine::Testing
