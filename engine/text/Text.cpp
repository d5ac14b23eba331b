/*
 * Registers the Text component and turns its layout into geometry, with the font's atlas as
 * texture.
 */
#include "engine/text/Text.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/text/Outline.h"
#include "engine/text/detail/TextGeometry.h"

namespace Engine {

BRINDLE_COMPONENT(Text);

TextLayout Text::Populate(const Rect& rect, RenderGeometry& geometry) const {
    TextLayout layout = TextGenerator::Generate(*this, Vector2(rect.width, rect.height));
    const Outline* outline = GetComponent<Outline>();
    // A disabled outline counts as none.
    if (outline != nullptr && !outline->isActiveAndEnabled()) {
        outline = nullptr;
    }
    // The layout starts at (0, 0), so the translation moves it to the rectangle's corner.
    Detail::AppendText(layout, Matrix4x4::Translate(Vector3(rect.x, rect.y, 0.0F)), Vector3(0.0F, 0.0F, -1.0F), color,
                       outline, geometry);
    geometry.texture = FontOrDefault()->atlas();
    return layout;
}

} // namespace Engine
