/*
 * Builds small trees of rectangles, adds layout components to them and checks where the children
 * end up and how often layouts are rebuilt. Setters only mark a layout as changed; positions and
 * sizes follow when Frame runs the pending rebuilds, or at once through a forced rebuild. Tests
 * therefore set everything first, run a frame, then measure. Expected rectangles have their origin
 * at the parent's centre with y pointing up.
 */
#include "tests/engine/ui/UiFixture.h"

namespace Engine::Testing {
namespace {

class LayoutTest : public UiTest {
protected:
    // A 300 x 100 element under an overlay canvas with three children stating a preferred 50 x 30.
    template <class Group> Group* MakeStrip(Vector2 size = {300, 100}) {
        Canvas* canvas = MakeCanvas("Canvas");
        RectTransform* strip = MakeRect("Strip", canvas, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, size);
        for (int index = 0; index < 3; ++index) {
            RectTransform* child =
                MakeRect("Child" + std::to_string(index), strip, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {40, 20});
            auto* element = child->gameObject()->AddComponent<LayoutElement>();
            element->SetPreferredWidth(50);
            element->SetPreferredHeight(30);
            // Appends without clearing, so a test that builds several strips has to empty the list
            // in between.
            children.push_back(child);
        }
        return strip->gameObject()->AddComponent<Group>();
    }

    // A child's rectangle in its parent's space (the parent's pivot at the origin).
    static Rect InParent(RectTransform* child) {
        child->Sync();
        const Rect local = child->rect();
        const Vector3 at = child->transform()->localPosition();
        // The child's rectangle is relative to its own pivot, and adding its position moves it
        // into the parent's space. A centred 50 x 30 child has (-25, -15, 50, 30); at (-65, 0)
        // that becomes (-90, -15, 50, 30).
        return Rect(local.x + at.x, local.y + at.y, local.width, local.height);
    }

    std::vector<RectTransform*> children;
};

TEST_F(LayoutTest, RowsAndColumnsPlaceTheirChildrenByPaddingSpacingAndAlignment) {
    struct Case {
        const char* name;
        bool vertical;
        bool control;
        bool expand;
        TextAnchor alignment;
        RectOffset padding;
        Rect first;
        Rect second;
    };
    // Padding is left, right, top, bottom. Centred row: 300 less 30 of padding leaves 270, the
    // content takes 3 x 50 + 2 x 10 = 170, and half of the spare 100 puts the first child at -150
    // + 10 + 50 = -90. Expanded row: 270 less 20 of spacing, shared by three, gives widths of
    // 83.333, and the height fills 100 - 10 = 90.
    const Case cases[] = {
        {"row, sized, centred",
         false,
         true,
         false,
         TextAnchor::MiddleCenter,
         {10, 20, 5, 5},
         {-90, -15, 50, 30},
         {-30, -15, 50, 30}},
        {"row, sized, expanded",
         false,
         true,
         true,
         TextAnchor::UpperLeft,
         {10, 20, 5, 5},
         {-140, -45, 83.333F, 90},
         {-46.667F, -45, 83.333F, 90}},
        {"column, squeezed, lower right",
         true,
         true,
         false,
         TextAnchor::LowerRight,
         {10, 20, 5, 5},
         {80, 21.667F, 50, 23.333F},
         {80, -11.667F, 50, 23.333F}},
        {"row, sizes kept, middle left",
         false,
         false,
         false,
         TextAnchor::MiddleLeft,
         {0, 0, 0, 0},
         {-150, -10, 40, 20},
         {-100, -10, 40, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise indexes 0 and 1 would still point at children of the previous case, which have
        // been destroyed.
        children.clear();
        HorizontalOrVerticalLayoutGroup* group = nullptr;
        if (c.vertical) {
            // Three heights of 30 and two gaps need 110 where only 90 is free, so each child
            // shrinks to (90 - 20) / 3 = 23.333. The right edge lies at 150 - 20 = 130, which puts
            // x at 80.
            group = MakeStrip<VerticalLayoutGroup>();
        } else {
            group = MakeStrip<HorizontalLayoutGroup>();
        }
        group->SetSpacing(10);
        group->SetPadding(c.padding);
        group->SetChildAlignment(c.alignment);
        // With control off the group only places: the last case keeps 40 x 20, starts at -150 and
        // puts the second child 40 + 10 further on.
        group->SetChildControlWidth(c.control);
        group->SetChildControlHeight(c.control);
        group->SetChildForceExpandWidth(c.expand);
        group->SetChildForceExpandHeight(c.expand);
        Frame();
        EXPECT_TRUE(RectNear(InParent(children[0]), c.first));
        EXPECT_TRUE(RectNear(InParent(children[1]), c.second));
        // The group's parent is the canvas, so the whole tree goes before the next case builds its
        // own.
        Object::DestroyImmediate(group->transform()->parent()->gameObject());
    }
}

TEST_F(LayoutTest, AGridFillsRowsOfAFixedColumnCountInsideItsPadding) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* page = MakeRect("Page", canvas, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {330, 330});
    std::vector<RectTransform*> cells;
    for (int index = 0; index < 5; ++index) {
        // Made 1 x 1, so the 100 x 100 measured later can only come from the grid.
        cells.push_back(MakeRect("Cell" + std::to_string(index), page, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {1, 1}));
    }
    auto* grid = page->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 100});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    // The shop's page: padding half of what the block leaves free.
    grid->SetPadding({5, 5, 5, 5});
    Frame();
    // The top left corner inside the padding is (-160, 160), and a cell hangs 100 down from it.
    // Each column or row adds 110: cell 2 is at -160 + 220 = 60, and cell 4 is the second in the
    // second row, at (-50, -50).
    EXPECT_TRUE(RectNear(InParent(cells[0]), Rect(-160, 60, 100, 100)));
    EXPECT_TRUE(RectNear(InParent(cells[2]), Rect(60, 60, 100, 100)));
    EXPECT_TRUE(RectNear(InParent(cells[4]), Rect(-50, -50, 100, 100)));
    // Five cells in three columns make two rows: 2 x 100 + 10 + 2 x 5 = 220.
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 220.0F);
    EXPECT_EQ(grid->cellSize(), Vector2(100, 100));
}

TEST_F(LayoutTest, AFitterSizesItsColumnAndOnlyChangedLayoutsAreRebuilt) {
    auto* column = MakeStrip<VerticalLayoutGroup>();
    column->SetSpacing(10);
    column->SetPadding({0, 0, 5, 5});
    column->SetChildForceExpandHeight(false);
    auto* fitter = column->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(FitMode::PreferredSize);
    RectTransform* rect = column->GetComponent<RectTransform>();
    // Group results come with the frame's rebuild, not before.
    EXPECT_FLOAT_EQ(rect->rect().height, 100.0F);
    Frame();
    // Three children of 30, two gaps of 10 and 10 of padding. Group and fitter on the same object
    // count as one rebuild.
    EXPECT_FLOAT_EQ(rect->rect().height, 120.0F);
    EXPECT_EQ(LayoutRebuilder::lastRebuildCount(), 1);
    Frame();
    EXPECT_EQ(LayoutRebuilder::lastRebuildCount(), 0);
    // A minimum height set at run time dirties the layout up to the fitter.
    children[1]->GetComponent<LayoutElement>()->SetMinHeight(50);
    Frame();
    EXPECT_EQ(LayoutRebuilder::lastRebuildCount(), 1);
    // The minimum of 50 beats the preferred 30 of that child: 30 + 50 + 30 + 20 + 10 = 140.
    // Without the last child and its gap, the later check gets 100.
    EXPECT_FLOAT_EQ(rect->rect().height, 140.0F);
    // A child switched off leaves the layout at the next pass.
    children[2]->gameObject()->SetActive(false);
    Frame();
    EXPECT_FLOAT_EQ(rect->rect().height, 100.0F);
}

TEST_F(LayoutTest, SpacingSetThenForcedTakesEffectAtOnce) {
    auto* strip = MakeStrip<HorizontalLayoutGroup>();
    // With expansion on, a spacing of 40 would take 80 from the three widths and shift the second
    // child by only about 13.3 instead of 40.
    strip->SetChildForceExpandWidth(false);
    Frame();
    const float before = InParent(children[1]).x;
    strip->SetSpacing(40);
    EXPECT_FLOAT_EQ(InParent(children[1]).x, before);
    LayoutRebuilder::ForceRebuildLayoutImmediate(strip->GetComponent<RectTransform>());
    EXPECT_FLOAT_EQ(InParent(children[1]).x, before + 40);
    Frame();
    // The forced rebuild has used up the pending change, so the frame finds nothing left to do.
    EXPECT_EQ(LayoutRebuilder::lastRebuildCount(), 0);
}

TEST_F(LayoutTest, ALoaderPictureSizedByItsLayoutElementAndTheImagesNativeSize) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto texture = std::make_shared<Texture2D>(64, 32);
    Image* image = MakeImage("Picture", canvas, {0, 0}, {10, 10});
    image->SetSprite(Sprite::Create(texture, Rect(0, 0, 64, 32)));
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(64, 32));
    // Axis 0 is the width. Without a layout element the image itself states its sprite's size;
    // once the element states 1080, that value is used instead.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*image->rectTransform(), 0), 64.0F);
    auto* element = image->gameObject()->AddComponent<LayoutElement>();
    element->SetPreferredWidth(1080);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*image->rectTransform(), 0), 1080.0F);
}

} // namespace
} // namespace Engine::Testing
