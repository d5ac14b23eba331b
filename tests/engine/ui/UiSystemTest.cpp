// The UI pass on a screen that stays still for several frames and then changes: whatever kind the change is, the
// next frame draws and hits the changed screen, never the one kept from the still frames; and the pointer test
// made before that frame's pass hits what the change left.

#include "engine/assets/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderGeometry.h"
#include "engine/text/Text.h"
#include "tests/engine/ui/UiFixture.h"

#include <functional>
#include <sstream>

namespace Engine::Testing {
namespace {

// The scene is rebuilt many times within one test: the test bodies call TearDown and SetUp
// themselves, so every pointer kept here is valid only until the next TearDown. The change
// functions therefore take the fixture as an argument and read the pointers when they run, instead
// of capturing them.
class UiSystemTest : public UiTest {
protected:
    // A camera canvas with a panel holding two pictures, a layout column of three rows, a label, a free picture
    // and a raw picture; every drawn element is named so that the drawing shows which one is where.
    void SetUp() override {
        // The base comes first: it sets the 540 x 960 screen and the input source, which the
        // objects made below rely on.
        UiTest::SetUp();
        camera = Make("GuiCamera")->AddComponent<Camera>();
        camera->SetOrthographic(true);
        GameObject* root = Make("GuiRoot");
        canvas = root->AddComponent<Canvas>();
        canvas->renderMode = RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera;
        root->AddComponent<GraphicRaycaster>();
        panel = MakeRect("Panel", canvas, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {300, 300});
        group = panel->gameObject()->AddComponent<CanvasGroup>();
        first = MakeImage("First", panel, {-50, 0}, {80, 80});
        second = MakeImage("Second", panel, {50, 0}, {80, 80});
        column = MakeRect("Column", canvas, {0, 1}, {0, 1}, {60, -100}, {100, 200});
        layout = column->gameObject()->AddComponent<VerticalLayoutGroup>();
        // Spare height is not shared out among the rows, so that the preferred heights of 20 and
        // the spacing, which the cases change, decide how the 200 high column is filled.
        layout->SetChildForceExpandHeight(false);
        // SetUp runs again on the same fixture object; without this the list would grow and
        // rows[0] and rows[1] would still point into a scene already torn down.
        rows.clear();
        for (int index = 0; index < 3; ++index) {
            Image* row = MakeImage("Row" + std::to_string(index), column, {0, 0}, {100, 10});
            rows.push_back(row->gameObject()->AddComponent<LayoutElement>());
            rows.back()->SetPreferredHeight(20);
        }
        label =
            MakeRect("Label", canvas, {0.5F, 0}, {0.5F, 0}, {0, 100}, {300, 60})->gameObject()->AddComponent<Text>();
        // Shown() lists CanvasRenderers only, so the label needs one to appear in the drawing at
        // all.
        label->gameObject()->AddComponent<CanvasRenderer>();
        label->text = "Still";
        label->fontSize = 30;
        free = MakeImage("Free", canvas, {0, 300}, {40, 40});
        raw = MakeRect("Raw", canvas, {0.5F, 0.5F}, {0.5F, 0.5F}, {150, -300}, {50, 30})
                  ->gameObject()
                  ->AddComponent<RawImage>();
    }

    // What the camera draws (each element's name, order, vertices and texture) and what the pointer hits at a
    // few points, after one frame.
    std::string Shown() {
        // Exactly one frame runs per call, so a change made just before the call has only this
        // frame in which to show.
        Frame();
        std::ostringstream out;
        std::vector<CanvasRenderer*> drawn;
        for (Renderer* renderer : Renderer::Enabled()) {
            if (auto* each = dynamic_cast<CanvasRenderer*>(renderer)) {
                drawn.push_back(each);
            }
        }
        // The list of enabled renderers need not be in drawing order; sorting makes the text
        // follow what is drawn first, so a reordering of siblings shows as well.
        std::sort(drawn.begin(), drawn.end(), [](const CanvasRenderer* a, const CanvasRenderer* b) {
            return a->sortingOrder() < b->sortingOrder();
        });
        for (CanvasRenderer* renderer : drawn) {
            RenderGeometry geometry;
            renderer->BuildGeometry(*camera, geometry);
            // Texture and material are written as addresses, so two scenes give the same text only
            // when they use the very same texture and material objects.
            out << renderer->gameObject()->name() << '@' << renderer->sortingOrder() << ' ' << geometry.texture.get()
                << ' ' << geometry.material.get();
            // Numbers go through the stream's default precision of six significant digits, so
            // differences smaller than that do not count as a change.
            for (const RenderVertex& vertex : geometry.vertices) {
                out << " (" << vertex.position.x << ',' << vertex.position.y << ',' << vertex.position.z << ' '
                    << vertex.color.r << ',' << vertex.color.g << ',' << vertex.color.b << ',' << vertex.color.a << ' '
                    << vertex.uv.x << ',' << vertex.uv.y << ')';
            }
            out << '\n';
        }
        // Hits are taken after the pass, with no further frame. A case such as the one that clears
        // raycastTarget is about hits and not about the picture, so the drawing alone would not be
        // enough.
        out << Hits();
        return out.str();
    }

    // What the pointer hits at a few points, now.
    static std::string Hits() {
        std::ostringstream out;
        // The first three points are the centres of First, Second and Free, the last that of Raw.
        // The other two lie on First, which spans -90 to -10 by -40 to 40: (-45, 10) is off its
        // centre, so shrinking it to 4 x 4 loses the point, and (-85, 35) is near a corner, so a
        // turn by 45 degrees loses it, being about 49.5 from the centre along the diagonal where
        // the turned side is only 40 away.
        for (const Vector2 point : {ScreenPoint({-50, 0}), ScreenPoint({50, 0}), ScreenPoint({0, 300}),
                                    ScreenPoint({-45, 10}), ScreenPoint({-85, 35}), ScreenPoint({150, -300})}) {
            // The word is written even when nothing is hit, so each point keeps its own line and a
            // lost hit cannot be mistaken for one at another point.
            out << "hit";
            for (const RaycastResult& result : GraphicRaycaster::RaycastAll(point)) {
                out << ' ' << result.gameObject->name();
            }
            out << '\n';
        }
        return out.str();
    }

public:
    // What the cases below change.
    Camera* camera = nullptr;
    // These members are public because the change functions are written inside a test body, whose
    // class derives from this one: protected members could not be reached there through a
    // UiSystemTest reference.
    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
    CanvasGroup* group = nullptr;
    Image* first = nullptr;
    Image* second = nullptr;
    RectTransform* column = nullptr;
    VerticalLayoutGroup* layout = nullptr;
    std::vector<LayoutElement*> rows;
    Text* label = nullptr;
    Image* free = nullptr;
    RawImage* raw = nullptr;
};

// Each case builds the scene three times: unchanged, changed before its first frame, and changed
// after still frames. The second gives the expected text, so no geometry has to be written out by
// hand.
TEST_F(UiSystemTest, AChangeOfEachKindAfterStillFramesIsShownInTheNextFrame) {
    struct Case {
        const char* name;
        std::function<void(UiSystemTest&)> change;
    };
    // Made once, outside the change functions: the drawing contains their addresses, so the
    // expected scene and the tested one must share them.
    const auto texture = std::make_shared<Texture2D>(64, 32);
    const auto material = std::make_shared<Material>("UI/Default", "Another UI Material");
    const Case cases[] = {
        {"move",
         [](UiSystemTest& t) {
             // Free then spans -10 to 30 across, so the point (0, 300) still hits it and the
             // difference has to come from the drawing.
             t.free->rectTransform()->SetAnchoredPosition({10, 300});
         }},
        {"move through the Transform",
         [](UiSystemTest& t) { t.free->transform()->SetLocalPosition(Vector3(0, 250, 0)); }},
        {"resize",
         [](UiSystemTest& t) {
             t.free->rectTransform()->SetSizeDelta({60, 20});
         }},
        {"anchors",
         [](UiSystemTest& t) {
             t.free->rectTransform()->SetAnchorMax({0.6F, 0.5F});
         }},
        {"pivot",
         [](UiSystemTest& t) {
             t.free->rectTransform()->SetPivot({0, 0});
         }},
        {"rotation", [](UiSystemTest& t) { t.free->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 30)); }},
        {"scale", [](UiSystemTest& t) { t.free->transform()->SetLocalScale(Vector3(2, 2, 1)); }},
        {"text", [](UiSystemTest& t) { t.label->text = "Changed"; }},
        {"font size", [](UiSystemTest& t) { t.label->fontSize = 40; }},
        {"sprite", [texture](UiSystemTest& t) { t.free->SetSprite(Sprite::Create(texture, Rect(0, 0, 32, 16))); }},
        {"colour", [](UiSystemTest& t) { t.free->SetColor(Color(1, 0, 0, 1)); }},
        {"fill",
         [](UiSystemTest& t) {
             t.free->SetType(ImageType::Filled);
             t.free->SetFillAmount(0.5F);
         }},
        {"disable the picture", [](UiSystemTest& t) { t.first->SetEnabled(false); }},
        {"deactivate the object", [](UiSystemTest& t) { t.first->gameObject()->SetActive(false); }},
        {"deactivate the parent", [](UiSystemTest& t) { t.panel->gameObject()->SetActive(false); }},
        {"not a raycast target", [](UiSystemTest& t) { t.first->raycastTarget = false; }},
        {"reorder", [](UiSystemTest& t) { t.second->transform()->SetAsFirstSibling(); }},
        {"re-parent", [](UiSystemTest& t) { t.free->transform()->SetParent(t.panel->transform(), false); }},
        {"parent move",
         [](UiSystemTest& t) {
             // The panel draws nothing itself; the change shows only if its children are placed
             // again although nothing was set on them.
             t.panel->SetAnchoredPosition({20, 20});
         }},
        {"parent resize",
         [](UiSystemTest& t) {
             // The column has no picture of its own either, so its new width can show only through
             // the rows that the layout places.
             t.column->SetSizeDelta({140, 200});
         }},
        {"layout input", [](UiSystemTest& t) { t.rows[1]->SetPreferredHeight(35); }},
        {"layout setting", [](UiSystemTest& t) { t.layout->SetSpacing(7); }},
        {"layout child removed", [](UiSystemTest& t) { t.rows[0]->gameObject()->SetActive(false); }},
        {"canvas group alpha", [](UiSystemTest& t) { t.group->alpha = 0.5F; }},
        {"canvas group blocks raycasts", [](UiSystemTest& t) { t.group->blocksRaycasts = false; }},
        {"mask added",
         [](UiSystemTest& t) {
             t.panel->gameObject()->AddComponent<RectMask2D>();
             // At 300 wide the mask would cut nothing, as the pictures reach only from -90 to 90.
             // At 60 it spans -30 to 30 and leaves a strip 20 wide of each.
             t.panel->SetSizeDelta({60, 300});
         }},
        {"canvas resize", [](UiSystemTest&) { Screen::SetSize(600, 1000); }},
        {"camera move", [](UiSystemTest& t) { t.camera->SetOrthographicSize(3); }},
        {"camera moved", [](UiSystemTest& t) { t.camera->transform()->SetPosition(Vector3(2, 1, 0)); }},
        {"camera stops drawing", [](UiSystemTest& t) { t.camera->SetEnabled(false); }},
        {"tint", [](UiSystemTest& t) { t.free->SetTint(Color(0, 1, 0, 1)); }},
        {"material", [material](UiSystemTest& t) { t.free->SetMaterial(material); }},
        {"raw texture", [texture](UiSystemTest& t) { t.raw->SetTexture(texture); }},
        {"raw coordinates", [](UiSystemTest& t) { t.raw->SetUVRect(Rect(0.5F, 0, 0.5F, 1)); }},
        {"mask hides its picture",
         [](UiSystemTest& t) { t.first->gameObject()->AddComponent<Mask>()->showMaskGraphic = false; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The test framework has already called SetUp once and will call TearDown once at the end,
        // so starting with TearDown keeps the calls paired.
        TearDown();
        SetUp();
        const std::string still = Shown();
        // The screen with the change made before its first frame: what the changed screen must look like.
        TearDown();
        SetUp();
        each.change(*this);
        const std::string expected = Shown();
        // Without this a change that alters nothing would pass the comparisons below. A failure
        // here ends the whole test, later cases included.
        ASSERT_NE(expected, still) << "the change shows";
        TearDown();
        SetUp();
        // Several equal frames come first, so that anything kept from a still screen is in use
        // when the change arrives.
        for (int frame = 0; frame < 3; ++frame) {
            ASSERT_EQ(Shown(), still) << "a still screen draws as it did";
        }
        each.change(*this);
        EXPECT_EQ(Shown(), expected);
        EXPECT_EQ(Shown(), expected) << "the changed screen stays";
    }
}

// The pointer test between passes: what a change made since the last pass (moves, activity, hit settings, a
// destroyed or added element) is hit as the next pass will leave it, never as the still frames kept it.
TEST_F(UiSystemTest, ThePointerTestBeforeTheNextPassHitsWhatAChangeLeft) {
    struct Case {
        const char* name;
        std::function<void(UiSystemTest&)> change;
    };
    const Case cases[] = {
        {"move",
         [](UiSystemTest& t) {
             // Second lands on First: its old place at (50, 0) becomes empty and (-50, 0) lies on
             // both.
             t.second->rectTransform()->SetAnchoredPosition({-50, 0});
         }},
        {"move through the Transform",
         [](UiSystemTest& t) { t.first->transform()->SetLocalPosition(Vector3(50, 0, 0)); }},
        {"resize",
         [](UiSystemTest& t) {
             t.first->rectTransform()->SetSizeDelta({4, 4});
         }},
        {"parent move",
         [](UiSystemTest& t) {
             // First and Second go up with the panel, so the four points on them miss; (0, 300)
             // falls in the gap between them, which runs from -10 to 10.
             t.panel->SetAnchoredPosition({0, 300});
         }},
        {"rotation", [](UiSystemTest& t) { t.first->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 45)); }},
        {"disable the picture", [](UiSystemTest& t) { t.first->SetEnabled(false); }},
        {"deactivate the parent", [](UiSystemTest& t) { t.panel->gameObject()->SetActive(false); }},
        {"not a raycast target", [](UiSystemTest& t) { t.raw->raycastTarget = false; }},
        {"canvas group blocks raycasts", [](UiSystemTest& t) { t.group->blocksRaycasts = false; }},
        {"destroyed", [](UiSystemTest& t) { Object::DestroyImmediate(t.second->gameObject()); }},
        {"picture replaced",
         [](UiSystemTest& t) {
             // The object is fetched first because t.second may not be used once its component is
             // destroyed. The replacement takes no hits, so (50, 0) must come out empty.
             GameObject* object = t.second->gameObject();
             Object::DestroyImmediate(t.second);
             object->AddComponent<RawImage>()->raycastTarget = false;
         }},
        {"a picture added on top",
         [](UiSystemTest& t) {
             MakeImage("Added", t.panel, {-50, 0}, {20, 20});
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        TearDown();
        SetUp();
        Frame();
        const std::string still = Hits();
        for (int frame = 0; frame < 3; ++frame) {
            Frame();
            ASSERT_EQ(Hits(), still) << "a still screen hits as it did";
        }
        each.change(*this);
        // No frame runs between the change and this call, so the pointer test has to take the
        // change into account by itself.
        const std::string before = Hits();
        Frame();
        const std::string after = Hits();
        // The text after the pass is the reference for the one before it; if the change touched
        // none of the six points, the equality below would prove nothing.
        EXPECT_NE(after, still) << "the change shows";
        EXPECT_EQ(before, after);
    }
}

} // namespace
} // namespace Engine::Testing
