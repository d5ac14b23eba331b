/*
 * Checks how a rectangle follows from its anchors, pivot, anchored position and size delta, and
 * how it stays in step with its parent and its Transform. The size is the parent's size times the
 * anchor span plus the size delta. The pivot lies at the same fraction of the anchor span as of
 * the rectangle, moved by the anchored position. Reads of the rectangle are up to date without a
 * frame, Sync() brings the Transform's local position in line, and size listeners are told during
 * a frame.
 */
#include "tests/engine/ui/UiFixture.h"

namespace Engine::Testing {
namespace {

class RectTransformTest : public UiTest {};

// Counts how often it is told of a size change, so a test can tell one message from several in a
// frame.
class SizeListener : public Behaviour, public IRectSizeChangedHandler {
public:
    BRINDLE_OBJECT(SizeListener)
    int heard = 0;
    void OnRectTransformDimensionsChange() override { ++heard; }
};

TEST_F(RectTransformTest, AnchorsPivotAndParentSizeGiveTheRectangleAndThePivotsPlace) {
    struct Case {
        const char* name;
        Vector2 parentSize;
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        Vector2 anchoredPosition;
        Vector2 sizeDelta;
        Rect rect;             // local, the pivot at the origin
        Vector2 pivotInParent; // the local position, relative to the parent's pivot (the parent's pivot is central)
    };
    // Where both anchors are equal the size delta is the size itself. Where they span the parent
    // it is added to the span, so -20 leaves a margin of 10 on either side and a width of 180.
    const Case cases[] = {
        {"centred", {200, 100}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {50, 20}, {-25, -10, 50, 20}, {0, 0}},
        {"centred, moved",
         {200, 100},
         {0.5F, 0.5F},
         {0.5F, 0.5F},
         {0.5F, 0.5F},
         {10, -5},
         {50, 20},
         {-25, -10, 50, 20},
         {10, -5}},
        {"bottom-left anchor, pivot at its corner",
         {200, 100},
         {0, 0},
         {0, 0},
         {0, 0},
         {5, 5},
         {50, 20},
         {0, 0, 50, 20},
         {-95, -45}},
        {"top-right anchor, pivot at its corner",
         {200, 100},
         {1, 1},
         {1, 1},
         {1, 1},
         {0, 0},
         {50, 20},
         {-50, -20, 50, 20},
         {100, 50}},
        {"stretched", {200, 100}, {0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0}, {-100, -50, 200, 100}, {0, 0}},
        {"stretched with margins",
         {200, 100},
         {0, 0},
         {1, 1},
         {0.5F, 0.5F},
         {0, 0},
         {-20, -10},
         {-90, -45, 180, 90},
         {0, 0}},
        {"stretched across, left pivot",
         {200, 100},
         {0, 0.5F},
         {1, 0.5F},
         {0, 0.5F},
         {0, 0},
         {0, 30},
         {0, -15, 200, 30},
         {-100, 0}},
        {"fill to 40%", {200, 100}, {0, 0}, {0.4F, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0}, {-40, -50, 80, 100}, {-60, 0}},
        {"larger parent",
         {1080, 1920},
         {0.5F, 1},
         {0.5F, 1},
         {0.5F, 1},
         {0, -100},
         {300, 80},
         {-150, -80, 300, 80},
         {0, 860}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* parent = MakeRect("Parent", nullptr, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, c.parentSize);
        RectTransform* child =
            MakeRect("Child", parent, c.anchorMin, c.anchorMax, c.anchoredPosition, c.sizeDelta, c.pivot);
        EXPECT_TRUE(RectNear(child->rect(), c.rect));
        const Vector3 local = child->transform()->localPosition();
        EXPECT_NEAR(local.x, c.pivotInParent.x, 1e-3);
        EXPECT_NEAR(local.y, c.pivotInParent.y, 1e-3);
        Object::DestroyImmediate(parent->gameObject());
    }
}

// The rectangle is worked out from the parent's present size, so no copy of an older size may
// survive the change.
TEST_F(RectTransformTest, ReadsFollowTheParentsSizeAtOnce) {
    RectTransform* parent = MakeRect("Parent", nullptr, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {200, 100});
    RectTransform* fill = MakeRect("Fill", parent, {0, 0}, {0.5F, 1}, {0, 0}, {0, 0}, {0, 0.5F});
    EXPECT_FLOAT_EQ(fill->rect().width, 100.0F);
    // The anchors span half of the parent, so a width of 400 gives 200.
    parent->SetSizeDelta({400, 100});
    EXPECT_FLOAT_EQ(fill->rect().width, 200.0F);
    // A progress bar's fill: the right anchor moves, the rectangle follows without a frame.
    fill->SetAnchorMax({0.25F, 1});
    EXPECT_FLOAT_EQ(fill->rect().width, 100.0F);
    Vector3 corners[4];
    fill->GetWorldCorners(corners);
    // The parent is centred on the origin and reaches from -200 to 200. A quarter of it from the
    // left ends at -100. Corner 0 is the bottom left and corner 2 the top right.
    EXPECT_NEAR(corners[0].x, -200.0F, 1e-3);
    EXPECT_NEAR(corners[2].x, -100.0F, 1e-3);
    EXPECT_NEAR(corners[2].y, 50.0F, 1e-3);
}

TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchors) {
    RectTransform* parent = MakeRect("Parent", nullptr, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {200, 100});
    RectTransform* child = MakeRect("Child", parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -5});
    // The offsets are distances from the anchors to the edges: 200 - 10 - 30 = 160 wide and 100 -
    // 20 - 5 = 75 high. Both are read back below because setting the second must not disturb the
    // first.
    EXPECT_TRUE(RectNear(child->rect(), Rect(-80, -37.5F, 160, 75)));
    EXPECT_NEAR(child->offsetMin().x, 10.0F, 1e-4);
    EXPECT_NEAR(child->offsetMax().y, -5.0F, 1e-4);
    // Gives an absolute width whatever the anchors are. With anchors spanning 200 the size delta
    // has to become 50 - 200 = -150, and the anchors stay as they are.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50.0F);
    EXPECT_FLOAT_EQ(child->rect().width, 50.0F);
    EXPECT_EQ(child->anchorMax(), Vector2(1, 1));
}

TEST_F(RectTransformTest, ALocalPositionWrittenThroughTheTransformBecomesTheAnchoredPosition) {
    RectTransform* parent = MakeRect("Parent", nullptr, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {200, 100});
    RectTransform* knob = MakeRect("Knob", parent, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {20, 20});
    // The anchor is at the parent's centre, so local and anchored position are the same numbers
    // here.
    knob->transform()->SetLocalPosition(Vector3(30, -10, 0));
    EXPECT_EQ(knob->anchoredPosition(), Vector2(30, -10));
    // Re-parented keeping local values: the anchored position stays and the place follows the new parent.
    RectTransform* other = MakeRect("Other", nullptr, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {400, 400});
    RectTransform* corner = MakeRect("Corner", other, {0, 0}, {0, 0}, {0, 0}, {10, 10});
    // The false keeps the local values instead of the place in the world. The anchor is then the
    // new parent's bottom-left corner, at x = -100 and no longer at -200.
    corner->transform()->SetParent(parent->transform(), false);
    corner->Sync();
    EXPECT_EQ(corner->anchoredPosition(), Vector2(0, 0));
    EXPECT_NEAR(corner->transform()->localPosition().x, -100.0F, 1e-4);
    // Resizing the parent moves an anchored child with its anchor.
    parent->SetSizeDelta({300, 100});
    corner->Sync();
    // Half of the new width of 300, on the left side, with the anchored position still at 0.
    EXPECT_NEAR(corner->transform()->localPosition().x, -150.0F, 1e-4);
}

// Listeners hear only of frames that end with a different size. Without that a handler that lays
// things out would run in each frame.
TEST_F(RectTransformTest, SizeChangesAreToldOnceAfterTheUiPass) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect("Panel", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* listener = panel->gameObject()->AddComponent<SizeListener>();
    Frame();
    // The first size counts as a change and is told once.
    EXPECT_EQ(listener->heard, 1);
    Frame();
    EXPECT_EQ(listener->heard, 1);
    // The panel stretches over the canvas, so a wider screen changes its size without the panel
    // being touched.
    Screen::SetSize(600, 960);
    Frame();
    EXPECT_EQ(listener->heard, 2);
    EXPECT_FLOAT_EQ(panel->rect().width, 600.0F);
}

} // namespace
} // namespace Engine::Testing
