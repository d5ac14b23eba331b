#pragma once
// TextGenerator: lays a text out in a rectangle (TextSettings.h has the rules) as glyph quads of the font's
// atlas, and measures the size a text would like.
//
// Layout space: units of the text's pixels (one em = the font size), x right and y up, the rectangle from (0, 0)
// at its bottom-left corner to (width, height). A width or height of 0 or less is unbounded: nothing wraps or is
// truncated in that direction, and the block is aligned around the rectangle's corner point as the alignment
// says (MiddleCenter: centred on it).
//
// Thread: the main thread only.

#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/text/TextSettings.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct GlyphQuad {
    Rect rect;
    Rect uv;
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    // The font size used (best fit may choose another than the settings').
    int fontSize = 0;
    int lineCount = 0;
    // The bounding box of the laid-out lines (advance widths and line heights).
    Rect bounds;
};

class TextGenerator {
public:
    static TextLayout Generate(const TextSettings& settings, const Vector2& size);
    // The width the text needs on one line per paragraph (no wrapping), and the height it needs when wrapped at
    // `width` (unbounded when 0 or less), at the settings' font size.
    static float PreferredWidth(const TextSettings& settings);
    static float PreferredHeight(const TextSettings& settings, float width);
    // The text's code points; a byte sequence that is not UTF-8 gives U+FFFD for each bad byte.
    static std::u32string Decode(std::string_view utf8);
};

} // namespace Engine
