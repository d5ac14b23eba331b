#pragma once
// Text: a text of the user interface (TextSettings has what it shows and how), laid out in a rectangle of canvas
// units that the UI's layout gives it. Populate turns it into quads in the rectangle's plane (z = 0, the canvas's
// space) with the outline of an Outline on its object; the canvas draws them with the font's atlas.
// preferredWidth / preferredHeight are the size it would like, for layout.
//
// Content fields: TextSettings' ("text", "font", "fontSize", "lineSpacing", "alignment", "horizontalOverflow",
// "verticalOverflow", "resizeTextForBestFit", "resizeTextMinSize", "resizeTextMaxSize", "color").
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/math/Rect.h"
#include "engine/render/RenderGeometry.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/TextSettings.h"
#include "runtime/TypeInfo.h"

namespace Engine {

class Text final : public Behaviour, public TextSettings {
public:
    BRINDLE_OBJECT(Text)

    Text() = default;

    // The layout in `rect` (canvas units) and its quads, appended to `geometry` with the atlas as its texture.
    TextLayout Populate(const Rect& rect, RenderGeometry& geometry) const;
    float preferredWidth() const { return TextGenerator::PreferredWidth(*this); }
    float preferredHeight(float width) const { return TextGenerator::PreferredHeight(*this, width); }

    BRINDLE_FIELDS(Text, BRINDLE_TEXT_SETTINGS_FIELDS)
};
BRINDLE_TYPE(Text, "Engine.UI", "Text");

} // namespace Engine
