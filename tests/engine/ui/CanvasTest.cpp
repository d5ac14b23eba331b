/*
 * Checks how a canvas gets its size, its place and its drawing order. The scaler turns screen size
 * and reference resolution into a factor, and the canvas rectangle is the screen size divided by
 * that factor; both can be read at once, without a frame. Placement in front of a camera and the
 * sorting orders of the renderers are worked out by the frame's UI pass, so those tests call
 * Frame() before they look.
 */
#include "tests/engine/ui/UiFixture.h"

#include <cmath>

namespace Engine::Testing {
namespace {

class CanvasTest : public UiTest {};

// With a reference of 1080 x 1920, a 1080 x 2340 screen has a width ratio of 1 and a height ratio
// of 2340 / 1920 = 1.21875. Expand takes the smaller ratio and Shrink the larger. Halfway between
// them is the geometric mean, the square root of their product, and not the average of 1.109.
TEST_F(CanvasTest, TheScalerGivesTheFactorForTheScreen) {
    struct Case {
        const char* name;
        int width;
        int height;
        ScaleMode mode;
        ScreenMatchMode match;
        float matchWidthOrHeight;
        float expected;
    };
    const Case cases[] = {
        {"540 x 960, width matched", 540, 960, ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0,
         0.5F},
        {"540 x 960, height matched", 540, 960, ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1,
         0.5F},
        {"1080 x 2340, width matched", 1080, 2340, ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight,
         0, 1.0F},
        {"1080 x 2340, height matched", 1080, 2340, ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight,
         1, 1.21875F},
        {"1080 x 2340, halfway", 1080, 2340, ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5F,
         std::sqrt(1.21875F)},
        {"1080 x 2340, expand", 1080, 2340, ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, 1.0F},
        {"1080 x 2340, shrink", 1080, 2340, ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, 1.21875F},
        {"constant pixel size", 1080, 2340, ScaleMode::ConstantPixelSize, ScreenMatchMode::MatchWidthOrHeight, 0, 1.0F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.width, c.height);
        Canvas* canvas = MakeCanvas("Canvas");
        auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(c.mode);
        scaler->SetReferenceResolution({1080, 1920});
        scaler->SetScreenMatchMode(c.match);
        scaler->SetMatchWidthOrHeight(c.matchWidthOrHeight);
        EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-4);
        const Rect rect = canvas->GetComponent<RectTransform>()->rect();
        // Dividing by the factor gives the size in canvas units. With the height matched, 2340 /
        // 1.21875 = 1920, exactly the reference height, and the width shrinks to about 886.
        EXPECT_NEAR(rect.width, static_cast<float>(c.width) / c.expected, 1e-2);
        EXPECT_NEAR(rect.height, static_cast<float>(c.height) / c.expected, 1e-2);
        // The next case starts with a canvas and a scaler of its own, so no setting carries over.
        Object::DestroyImmediate(canvas->gameObject());
    }
}

// No frame is run here: each setter has to bring the factor and the rectangle up to date by
// itself.
TEST_F(CanvasTest, AScaleFactorSetDirectlyAndAReferenceSetAtRunTimeApplyAtOnce) {
    Canvas* canvas = MakeCanvas("Loader");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    // Both ratios are 0.5, and the 540 wide screen divided by 0.5 gives the 1080 units expected
    // below.
    scaler->SetScaleFactor(std::max(540.0F / 1080.0F, 960.0F / 1920.0F));
    EXPECT_FLOAT_EQ(canvas->GetComponent<RectTransform>()->rect().width, 1080.0F);
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({540, 960});
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0F);
    // Square view: the reference width takes the height, and back.
    scaler->SetReferenceResolution({960, 960});
    // Only the width counts for the match, so the factor is 540 / 960 = 0.5625 although the height
    // ratio is 1.
    EXPECT_NEAR(canvas->scaleFactor(), 540.0F / 960.0F, 1e-5);
}

TEST_F(CanvasTest, ACameraCanvasFillsTheCamerasViewportOnAPlaneInFrontOfIt) {
    Camera* camera = Make("GuiCamera")->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0F);
    camera->transform()->SetPosition(Vector3(0, 0, -10));
    Canvas* canvas = MakeCanvas("GuiRoot");
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 5.0F;
    // Anchored to the canvas's top-right corner with no offset, so its position is that corner and
    // can be projected back to the screen.
    RectTransform* corner = MakeRect("TopRight", canvas, {1, 1}, {1, 1}, {0, 0}, {10, 10});
    Frame();
    const Vector3 screen = camera->WorldToScreenPoint(corner->transform()->position());
    EXPECT_NEAR(screen.x, 540.0F, 0.05F);
    EXPECT_NEAR(screen.y, 960.0F, 0.05F);
    // The camera stands at z = -10 and the plane lies 5 in front of it, at -5.
    EXPECT_NEAR(corner->transform()->position().z, -5.0F, 1e-4);
    // A square view: the canvas follows the viewport.
    camera->SetRect(Rect(0, 0, 1, 540.0F / 960.0F));
    Frame();
    EXPECT_NEAR(canvas->GetComponent<RectTransform>()->rect().height, 540.0F, 1e-3);
    const Vector3 squared = camera->WorldToScreenPoint(corner->transform()->position());
    // The viewport is now 540 / 960 of the 960 pixel height and starts at the bottom, so its top
    // edge is at pixel 540.
    EXPECT_NEAR(squared.y, 540.0F, 0.05F);
}

TEST_F(CanvasTest, DrawingOrderFollowsSortingOrderThenHierarchyWhateverTheCreationOrder) {
    // Made first but with the higher sorting order, 10 against 0, so creation order and drawing
    // order disagree.
    Canvas* late = MakeCanvas("LateGuiRoot", 10);
    Canvas* gui = MakeCanvas("GuiRoot", 0);
    Image* popup = MakeImage("Popup", late, {0, 0}, {100, 100});
    Image* oldScreen = MakeImage("OldScreen", gui, {0, 0}, {100, 100});
    Image* newScreen = MakeImage("NewScreen", gui, {0, 0}, {100, 100});
    Image* child = MakeImage("Child", oldScreen, {0, 0}, {10, 10});
    Frame();
    const auto order = [](const Image* image) { return image->GetComponent<CanvasRenderer>()->sortingOrder(); };
    // Within a canvas a child draws right after its parent and before the parent's next sibling,
    // so the child made last still lies below NewScreen.
    EXPECT_LT(order(oldScreen), order(child));
    EXPECT_LT(order(child), order(newScreen));
    EXPECT_LT(order(newScreen), order(popup));

    // An order set by hand is given back by the next pass, on a screen where nothing else changed too.
    Frame();
    const int given = order(child);
    // An offset of 100 is written with nothing else touched, so the pass cannot skip the renderers
    // just because the hierarchy is unchanged.
    child->GetComponent<CanvasRenderer>()->SetSortingOrder(given + 100);
    Frame();
    EXPECT_EQ(order(child), given);

    // A higher sorting layer draws above whatever the sorting orders are; a nested canvas draws in its parent's.
    gui->sortingLayerID = 1;
    Frame();
    // The canvas with order 0 now lies above the one with order 10. The renderers' single sorting
    // order has to carry the layer as well, with more weight than the canvas order.
    EXPECT_LT(order(popup), order(oldScreen));
    EXPECT_LT(order(popup), order(child));
}

} // namespace
} // namespace Engine::Testing
