#pragma once
// TextSettings: what a text shows and how it is laid out, shared by the UI text (Text) and the scene's text mesh
// (TextMesh), which derive from it so that its fields are theirs (content names them directly: "text",
// "fontSize", ...).
//
// - text: shown exactly as written: every blank counts (two blanks are two blanks), '\n' breaks the line, and no
//   markup is read ("<b>" is five characters). Characters of any script mix in one string; each is drawn from the
//   first face of the font that has it (Font.h).
// - font (the default font when none), fontSize (pixels of one em), lineSpacing (× the font's line height).
// - alignment: where the block of lines sits in the rectangle and how each line is aligned (TextAnchor).
// - horizontalOverflow: Wrap breaks lines at blanks (and between Chinese characters) to fit the width; Overflow
//   never breaks. verticalOverflow: Truncate drops the lines that do not fit the height; Overflow keeps them.
// - resizeTextForBestFit: the largest size from resizeTextMinSize to resizeTextMaxSize at which the text fits
//   (the minimum when none does) replaces fontSize.
// - color: the text's colour.
//
// Thread: the main thread only.

#include "engine/core/math/Color.h"
#include "engine/text/Font.h"
#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"

#include <memory>
#include <string>

namespace Engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};
BRINDLE_ENUM(TextAnchor, "Engine", "TextAnchor", UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter,
             MiddleRight, LowerLeft, LowerCenter, LowerRight);

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
BRINDLE_ENUM(HorizontalWrapMode, "Engine", "HorizontalWrapMode", Wrap, Overflow);

enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };
BRINDLE_ENUM(VerticalWrapMode, "Engine", "VerticalWrapMode", Truncate, Overflow);

struct TextSettings {
    std::string text;
    std::shared_ptr<Font> font;
    int fontSize = 14;
    float lineSpacing = 1.0F;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    Color color{0.196F, 0.196F, 0.196F, 1.0F};

    // The font to draw with: `font`, else the default.
    std::shared_ptr<Font> FontOrDefault() const { return font != nullptr ? font : Font::Default(); }
};

} // namespace Engine

// The field-table entries of TextSettings' fields, for the tables of the components deriving from it.
#define BRINDLE_TEXT_SETTINGS_FIELDS                                                                                   \
    BRINDLE_FIELD(text), BRINDLE_FIELD(font), BRINDLE_FIELD(fontSize), BRINDLE_FIELD(lineSpacing),                     \
        BRINDLE_FIELD(alignment), BRINDLE_FIELD(horizontalOverflow), BRINDLE_FIELD(verticalOverflow),                  \
        BRINDLE_FIELD(resizeTextForBestFit), BRINDLE_FIELD(resizeTextMinSize), BRINDLE_FIELD(resizeTextMaxSize),       \
        BRINDLE_FIELD(color)
