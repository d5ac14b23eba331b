// Texts laid out with the game's fonts (FreeType, no display needed): scripts, blanks, wrapping, overflow,
// alignment, best fit and the preferred size.

#include "engine/text/TextRendering.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Engine::Testing {
namespace {

// Texts go through TextGenerator::Generate with a box, and the returned TextLayout is checked by
// its quads, bounds, line count and chosen font size. Settings fills in text and size and leaves
// the other fields at their defaults, which a test then changes one at a time. Inside compares the
// quads with a box. The last test takes another path: a Text component fills a RenderGeometry,
// whose vertices are compared before and after an Outline joins the same object.
class TextLayoutTest : public EngineTest {
protected:
    static TextSettings Settings(const std::string& text, int size = 20) {
        TextSettings settings;
        settings.text = text;
        settings.fontSize = size;
        return settings;
    }
    // The 0.01 margin absorbs float rounding at the edges. A layout without quads passes, because
    // all_of holds for an empty range.
    static bool Inside(const TextLayout& layout, const Rect& box) {
        return std::all_of(layout.quads.begin(), layout.quads.end(), [&box](const GlyphQuad& quad) {
            return quad.rect.x >= box.x - 0.01F && quad.rect.y >= box.y - 0.01F &&
                   quad.rect.x + quad.rect.width <= box.x + box.width + 0.01F &&
                   quad.rect.y + quad.rect.height <= box.y + box.height + 0.01F;
        });
    }
};

TEST_F(TextLayoutTest, LatinCyrillicAndChineseAllHaveGlyphs) {
    const auto font = Font::Default();
    // An assertion, not an expectation: with a face missing, the glyph checks below would fail
    // string by string and hide the cause.
    ASSERT_EQ(font->faceCount(), 2) << "fonts-dejavu-core and fonts-wqy-microhei are installed by install-deps";
    for (const char* text : {"Start!", "Квадратный вид", "越界  不要", "Level 越界 1"}) {
        SCOPED_TRACE(text);
        // A box side of 0 sets no limit: the default modes cut text to a 60 high box in the
        // wrapping test, yet here each visible glyph must come back.
        const TextLayout layout = TextGenerator::Generate(Settings(text), Vector2(0, 0));
        const std::u32string codes = TextGenerator::Decode(text);
        // Counted over decoded code points, not bytes. "Level 越界 1" is 14 bytes of UTF-8 but 10
        // characters, 2 of them blanks, so 8 quads are expected.
        const auto visible =
            static_cast<std::size_t>(std::count_if(codes.begin(), codes.end(), [](char32_t c) { return c != U' '; }));
        EXPECT_EQ(layout.quads.size(), visible) << "every character but the blanks draws, none as a missing box";
        for (char32_t c : codes) {
            // The cast prints the code point as a number, since C++20 deletes the operator that
            // writes a char32_t to a narrow stream.
            EXPECT_TRUE(font->HasCharacter(c)) << static_cast<std::uint32_t>(c);
        }
    }
}

TEST_F(TextLayoutTest, BlanksAreKeptExactlyAsWritten) {
    const TextLayout one = TextGenerator::Generate(Settings("越界 不要"), Vector2(0, 0));
    const TextLayout two = TextGenerator::Generate(Settings("越界  不要"), Vector2(0, 0));
    // Size 20 matches the default of Settings, so this advance is the one the two layouts used.
    const GlyphInfo* blank = Font::Default()->Glyph(U' ', 20);
    ASSERT_EQ(one.quads.size(), 4U);
    ASSERT_EQ(two.quads.size(), 4U);
    // Blanks make no quads, so index 2 is the first character after the gap in both layouts, and
    // its shift is exactly the extra blank.
    EXPECT_NEAR(two.quads[2].rect.x - one.quads[2].rect.x, blank->advance, 0.01F) << "the second blank takes room";
    EXPECT_NEAR(two.bounds.width - one.bounds.width, blank->advance, 0.01F);
    // The literal is split because a hex escape swallows all hex digits that follow it: "\xFFb"
    // would be read as one escape.
    EXPECT_EQ(TextGenerator::Decode("a\xFF"
                                    "b"),
              U"a\uFFFDb")
        << "bytes that are not UTF-8 show as replacements";
}

TEST_F(TextLayoutTest, WrappingOverflowAndAlignmentKeepTheTextWhereItBelongs) {
    TextSettings settings = Settings("one two three four five six seven");
    const Vector2 box(120, 60);
    const TextLayout wrapped = TextGenerator::Generate(settings, box);
    EXPECT_GT(wrapped.lineCount, 1);
    EXPECT_TRUE(Inside(wrapped, Rect(0, 0, box.x, box.y))) << "wrapped and truncated to the box";
    EXPECT_LE(wrapped.bounds.height, box.y);

    // The width still wraps the text as before, so the extra lines are the ones truncation had
    // dropped.
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    const TextLayout tall = TextGenerator::Generate(settings, box);
    EXPECT_GT(tall.lineCount, wrapped.lineCount) << "overflow keeps the lines below the box";

    // With both directions overflowing nothing wraps, and the seven words form one line wider than
    // the 120 of the box.
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    const TextLayout wide = TextGenerator::Generate(settings, box);
    EXPECT_EQ(wide.lineCount, 1);
    EXPECT_GT(wide.bounds.width, box.x);

    // Chinese breaks between characters; a forced break always breaks.
    TextSettings chinese = Settings("越界不要越界不要越界不要", 20);
    // There is no blank in the string, so the breaks must fall between characters. At roughly 20
    // units a character, three fit into 70 and the twelve need about four lines.
    EXPECT_GT(TextGenerator::Generate(chinese, Vector2(70, 0)).lineCount, 2);
    EXPECT_EQ(TextGenerator::Generate(Settings("a\nb"), Vector2(0, 0)).lineCount, 2);

    TextSettings centred = Settings("Hi");
    centred.alignment = TextAnchor::MiddleCenter;
    const TextLayout middle = TextGenerator::Generate(centred, Vector2(200, 100));
    // The centre of the bounds must be the centre of the box: 200 / 2 = 100 and 100 / 2 = 50.
    EXPECT_NEAR(middle.bounds.x + middle.bounds.width * 0.5F, 100.0F, 0.01F);
    EXPECT_NEAR(middle.bounds.y + middle.bounds.height * 0.5F, 50.0F, 0.01F);
    centred.alignment = TextAnchor::LowerRight;
    const TextLayout corner = TextGenerator::Generate(centred, Vector2(200, 100));
    EXPECT_NEAR(corner.bounds.x + corner.bounds.width, 200.0F, 0.01F);
    // A lower anchor gives y = 0, so the layout's y grows upwards from the bottom edge of the box.
    EXPECT_NEAR(corner.bounds.y, 0.0F, 0.01F);
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFitsAndThePreferredSizeMeasuresTheText) {
    TextSettings settings = Settings("Best fit text");
    settings.resizeTextForBestFit = true;
    settings.resizeTextMinSize = 8;
    settings.resizeTextMaxSize = 80;
    // Overflow keeps the text on one line, yet the fitted quads must still lie inside the width of
    // 100, so best fit has to weigh the width itself.
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    const int small = TextGenerator::Generate(settings, Vector2(100, 40)).fontSize;
    const int large = TextGenerator::Generate(settings, Vector2(400, 200)).fontSize;
    EXPECT_GE(small, 8);
    EXPECT_LT(small, large);
    EXPECT_LE(large, 80);
    const TextLayout fitted = TextGenerator::Generate(settings, Vector2(100, 40));
    EXPECT_TRUE(Inside(fitted, Rect(0, 0, 100, 40)));
    // The minimum size wins over fitting: the text is still laid out at 8 although it is larger
    // than the box.
    EXPECT_EQ(TextGenerator::Generate(settings, Vector2(1, 1)).fontSize, 8) << "nothing fits: the minimum";

    const TextSettings plain = Settings("one two three");
    const float width = TextGenerator::PreferredWidth(plain);
    EXPECT_NEAR(width, TextGenerator::Generate(plain, Vector2(0, 0)).bounds.width, 0.01F);
    // Half the preferred width forces the three words to wrap, which makes the text taller than
    // its single line.
    EXPECT_GT(TextGenerator::PreferredHeight(plain, width * 0.5F), TextGenerator::PreferredHeight(plain, width));
}

TEST_F(TextLayoutTest, AnOutlineDrawsFourShiftedCopiesBehindInItsClampedColour) {
    GameObject* label = Make("Label");
    auto* text = label->AddComponent<Text>();
    text->text = "AB";
    text->color = Color(1, 1, 1, 1);
    RenderGeometry plain;
    text->Populate(Rect(10, 20, 200, 50), plain);
    // Two glyphs with four vertices each.
    ASSERT_EQ(plain.vertices.size(), 8U);
    EXPECT_EQ(plain.texture, Font::Default()->atlas());

    // Nothing but sharing the GameObject links the outline to the text; the next Populate picks it
    // up.
    auto* outline = label->AddComponent<Outline>();
    outline->effectColor = Color(255, 189, 0, 1); // written in 0 .. 255: drawn saturated
    outline->effectDistance = Vector2(2, -3);
    RenderGeometry outlined;
    text->Populate(Rect(10, 20, 200, 50), outlined);
    // Four copies and the text itself: 5 * 8 = 40 vertices. The copies fill 0 to 31, so the text
    // starts at 32.
    ASSERT_EQ(outlined.vertices.size(), 40U);
    // Each channel is clamped to 1 by itself: 255 and 189 both become 1, and 0 stays 0.
    EXPECT_EQ(outlined.vertices[0].color, Color(1, 1, 0, 1));
    EXPECT_NEAR(outlined.vertices[0].position.x - plain.vertices[0].position.x, 2.0F, 1e-4F);
    EXPECT_NEAR(outlined.vertices[0].position.y - plain.vertices[0].position.y, -3.0F, 1e-4F);
    EXPECT_EQ(outlined.vertices[32].color, Color(1, 1, 1, 1)) << "the text itself comes last, in front";
    EXPECT_EQ(outlined.vertices[32].position, plain.vertices[0].position);
    // The left edge is the rect's x of 10, and the top is its y plus its height: 20 + 50 = 70.
    for (const RenderVertex& vertex : plain.vertices) {
        EXPECT_GE(vertex.position.x, 10.0F);
        EXPECT_LE(vertex.position.y, 70.0F);
    }
}

} // namespace
} // namespace Engine::Testing
