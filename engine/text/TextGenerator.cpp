/*
 * Turns UTF-8 text into positioned glyph quads, or only into a measured size. Generate decodes the
 * string and hands the code points to Lay, which settles the font size, breaks lines through
 * Measure and BreakLines, and places each line by its alignment. Line widths come from
 * Font::Glyph, so even measuring rasterises glyphs and can restart the atlas; Generate compares
 * atlas versions for that reason and flushes the font once the layout is done. The preferred sizes
 * skip placement and return what Measure finds.
 */
#include "engine/text/TextGenerator.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// A half-open range of code point indexes, begin included and end not, with the sum of its
// advances. A newline belongs to no line.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.0F;
};

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

// Chinese, Japanese and Korean characters and their punctuation: a line may break between any two.
bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FA1F);
}

// Rasterises the glyph if it is not cached yet. A glyph the font cannot give counts as zero wide.
float Advance(Font& font, char32_t c, int size) {
    const GlyphInfo* glyph = font.Glyph(c, size);
    return glyph != nullptr ? glyph->advance : 0.0F;
}

// Breaks the text into lines no wider than maxWidth (unbounded when 0 or less).
std::vector<Line> BreakLines(const std::u32string& text, Font& font, int size, float maxWidth) {
    // With every advance 10 and maxWidth 45, "ab cd" overflows at d: the last break lies after the
    // blank, so "ab " is stored with width 30, and the new line starts with c at width 10 before d
    // is added.
    std::vector<Line> lines;
    Line line;
    // The place after the last break opportunity in the current line and the line's width there.
    std::size_t breakAt = 0;
    float widthAtBreak = 0.0F;
    bool hasBreak = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char32_t c = text[index];
        if (c == U'\n') {
            line.end = index;
            lines.push_back(line);
            line = Line{index + 1, index + 1, 0.0F};
            hasBreak = false;
            continue;
        }
        const float advance = Advance(font, c, size);
        // A blank never starts a wrapped line; it hangs over the edge of the current one. The
        // index test keeps at least one character on each line, so a box narrower than a glyph
        // still makes progress.
        if (maxWidth > 0.0F && line.width + advance > maxWidth && index > line.begin && !IsBlank(c)) {
            if (hasBreak && breakAt > line.begin) {
                lines.push_back(Line{line.begin, breakAt, widthAtBreak});
                float rest = 0.0F;
                // The characters after the break move to the new line, so their advances are
                // summed again.
                for (std::size_t at = breakAt; at < index; ++at) {
                    rest += Advance(font, text[at], size);
                }
                line = Line{breakAt, index, rest};
            } else {
                // Without a break opportunity, the word is cut just before the character that does
                // not fit.
                lines.push_back(Line{line.begin, index, line.width});
                line = Line{index, index, 0.0F};
            }
            hasBreak = false;
        }
        line.width += advance;
        line.end = index + 1;
        // A break is allowed after a blank, after an ideograph, and before an ideograph that
        // follows another script.
        if (IsBlank(c) || IsIdeographic(c) ||
            (index + 1 < text.size() && IsIdeographic(text[index + 1]) && !IsBlank(text[index + 1]))) {
            breakAt = index + 1;
            widthAtBreak = line.width;
            hasBreak = true;
        }
    }
    // The last line is stored even when empty, so an empty text has one line and a trailing
    // newline adds one.
    lines.push_back(line);
    return lines;
}

struct Measured {
    std::vector<Line> lines;
    float lineHeight = 0.0F;
    float width = 0.0F;
    float height = 0.0F;
};

// The height counts whole lines including the spacing factor, so a single line also grows with
// lineSpacing.
Measured Measure(const std::u32string& text, Font& font, int size, float lineSpacing, float maxWidth) {
    Measured measured;
    measured.lines = BreakLines(text, font, size, maxWidth);
    measured.lineHeight = font.LineHeight(size) * lineSpacing;
    for (const Line& line : measured.lines) {
        measured.width = std::max(measured.width, line.width);
    }
    measured.height = measured.lineHeight * static_cast<float>(measured.lines.size());
    return measured;
}

// Column and Row rely on the anchors being numbered row by row from the top left, three to a row:
// value 5 is column 2 (right) in row 1 (middle).
int Column(TextAnchor anchor) {
    return static_cast<int>(anchor) % 3;
}

int Row(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3;
}

// Works in three steps: choose the font size, measure and truncate the lines at that size, then
// walk the glyphs with a pen. Truncation comes before alignment, so the block is aligned by the
// lines that remain.
TextLayout Lay(const TextSettings& settings, const std::u32string& text, Font& font, const Vector2& size) {
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap && size.x > 0.0F;
    const float maxWidth = wrap ? size.x : 0.0F;
    int fontSize = std::clamp(settings.fontSize, 1, 256);
    if (settings.resizeTextForBestFit) {
        // Taking the smaller limit as the lower one keeps the range valid when the two are
        // swapped: 40 and 20 give 20 to 20.
        int low = std::clamp(std::min(settings.resizeTextMinSize, settings.resizeTextMaxSize), 1, 256);
        int high = std::clamp(settings.resizeTextMaxSize, low, 256);
        const auto fits = [&](int candidate) {
            const Measured measured = Measure(text, font, candidate, settings.lineSpacing, maxWidth);
            return (size.y <= 0.0F || measured.height <= size.y) && (size.x <= 0.0F || measured.width <= size.x);
        };
        // The smallest size is the result when nothing fits. Otherwise the binary search keeps the
        // largest size that passed: from 10 to 40 it tries 25 first, then 33 if that fits or 17 if
        // not. It assumes that a text which fits at one size fits at smaller ones.
        fontSize = low;
        while (low <= high) {
            const int middle = low + (high - low) / 2;
            if (fits(middle)) {
                fontSize = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
    }
    Measured measured = Measure(text, font, fontSize, settings.lineSpacing, maxWidth);
    if (settings.verticalOverflow == VerticalWrapMode::Truncate && size.y > 0.0F && measured.lineHeight > 0.0F) {
        // The small addition absorbs rounding: a box of 59.99 with lines of 20 gives 2.9995, which
        // would otherwise drop the third line. The result can be 0, which removes every line.
        const auto fitting = static_cast<std::size_t>(std::floor(size.y / measured.lineHeight + 0.001F));
        if (measured.lines.size() > fitting) {
            measured.lines.resize(fitting);
            measured.height = measured.lineHeight * static_cast<float>(fitting);
        }
    }

    TextLayout layout;
    layout.fontSize = fontSize;
    layout.lineCount = static_cast<int>(measured.lines.size());
    const int column = Column(settings.alignment);
    const int row = Row(settings.alignment);
    const float boxWidth = std::max(size.x, 0.0F);
    const float boxHeight = std::max(size.y, 0.0F);
    // The block's top edge: at the box's top, centred, or standing on its bottom.
    float top = boxHeight;
    if (row == 1) {
        // With height 0 this puts half the block above the corner point and half below it.
        top = (boxHeight + measured.height) * 0.5F;
    } else if (row == 2) {
        top = measured.height;
    }
    const float ascender = font.Ascender(fontSize);
    // The block starts inside out, left edge at the far right and right edge at 0, so that each
    // line can widen it.
    float blockLeft = boxWidth;
    float blockRight = 0.0F;
    for (std::size_t index = 0; index < measured.lines.size(); ++index) {
        const Line& line = measured.lines[index];
        float x = 0.0F;
        if (column == 1) {
            x = (boxWidth - line.width) * 0.5F;
        } else if (column == 2) {
            x = boxWidth - line.width;
        }
        blockLeft = std::min(blockLeft, x);
        blockRight = std::max(blockRight, x + line.width);
        const float lineTop = top - measured.lineHeight * static_cast<float>(index);
        // Extra line spacing is split evenly above and below the glyphs: a font height of 20 at
        // spacing 1.5 gives lines of 30, and the text sits 5 lower.
        const float baseline = lineTop - ascender - (measured.lineHeight - font.LineHeight(fontSize)) * 0.5F;
        for (std::size_t at = line.begin; at < line.end; ++at) {
            const GlyphInfo* glyph = font.Glyph(text[at], fontSize);
            if (glyph == nullptr) {
                continue;
            }
            if (glyph->width > 0.0F && glyph->height > 0.0F) {
                // The rectangle starts at its bottom edge while top is measured up to the bitmap's
                // upper edge: with baseline 10, top 12 and height 14 it starts at 8, so 2 units
                // hang below the baseline.
                layout.quads.push_back(
                    GlyphQuad{Rect(x + glyph->left, baseline + glyph->top - glyph->height, glyph->width, glyph->height),
                              glyph->uv});
            }
            x += glyph->advance;
        }
    }
    // No line has moved the left edge from its starting value, so it is reset by hand.
    if (measured.lines.empty()) {
        blockLeft = 0.0F;
    }
    layout.bounds = Rect(blockLeft, top - measured.height, std::max(0.0F, blockRight - blockLeft), measured.height);
    return layout;
}

} // namespace

std::u32string TextGenerator::Decode(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t index = 0;
    while (index < utf8.size()) {
        // The lead byte's high bits give the number of continuation bytes, and its low bits start
        // the code: C3 A9 begins with 3, then 3 shifted by 6 plus 0x29 gives U+00E9.
        const auto lead = static_cast<unsigned char>(utf8[index]);
        int extra = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0U) == 0xC0U) {
            extra = 1;
            code = lead & 0x1FU;
        } else if ((lead & 0xF0U) == 0xE0U) {
            extra = 2;
            code = lead & 0x0FU;
        } else if ((lead & 0xF8U) == 0xF0U) {
            extra = 3;
            code = lead & 0x07U;
        } else {
            out.push_back(U'\uFFFD');
            ++index;
            continue;
        }
        // Checked first, so that a sequence cut off by the end of the text is never read past it.
        bool valid = index + static_cast<std::size_t>(extra) < utf8.size();
        for (int next = 1; valid && next <= extra; ++next) {
            const auto byte = static_cast<unsigned char>(utf8[index + static_cast<std::size_t>(next)]);
            valid = (byte & 0xC0U) == 0x80U;
            code = (code << 6U) | (byte & 0x3FU);
        }
        // Besides broken sequences, this rejects overlong forms, surrogates and values above
        // U+10FFFF. Only one byte is skipped, so decoding picks up again at the next valid lead:
        // C0 80 gives two U+FFFD.
        if (!valid || (extra == 1 && code < 0x80) || (extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000) ||
            code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out.push_back(U'\uFFFD');
            ++index;
            continue;
        }
        out.push_back(code);
        index += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

TextLayout TextGenerator::Generate(const TextSettings& settings, const Vector2& size) {
    const std::shared_ptr<Font> font = settings.FontOrDefault();
    const std::u32string text = Decode(settings.text);
    const std::uint32_t version = font->atlasVersion();
    TextLayout layout = Lay(settings, text, *font, size);
    if (font->atlasVersion() != version) {
        // The atlas filled up and started again while this text was laid out: lay it out once more, so that every
        // quad points at where its glyph is now.
        layout = Lay(settings, text, *font, size);
    }
    // Comes after the layout, since glyphs rasterised by it are not in the texture until then.
    font->Flush();
    return layout;
}

// Measures at the settings' size even when best fit is on; the clamp matches the one in Lay.
float TextGenerator::PreferredWidth(const TextSettings& settings) {
    const std::shared_ptr<Font> font = settings.FontOrDefault();
    return Measure(Decode(settings.text), *font, std::clamp(settings.fontSize, 1, 256), settings.lineSpacing, 0.0F)
        .width;
}

float TextGenerator::PreferredHeight(const TextSettings& settings, float width) {
    const std::shared_ptr<Font> font = settings.FontOrDefault();
    // Width 0 tells BreakLines not to wrap, so with overflow allowed only newlines add height.
    const float maxWidth = settings.horizontalOverflow == HorizontalWrapMode::Wrap ? width : 0.0F;
    return Measure(Decode(settings.text), *font, std::clamp(settings.fontSize, 1, 256), settings.lineSpacing, maxWidth)
        .height;
}

} // namespace Engine
