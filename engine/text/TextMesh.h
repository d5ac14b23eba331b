#pragma once
// TextMesh: a text standing in the scene (TextSettings has what it shows and how), drawn by its own renderer.
//
// The text lies in its object's x-y plane facing -z (towards a camera looking along +z), in a rectangle of
// rectSize world units centred on the object (a side of 0 is unbounded: no wrapping or truncation that way, and
// the alignment places the text around the centre). characterSize is the world height of one em, so world units =
// text pixels × characterSize ÷ fontSize. Without a material of its own it draws with the text shader ("GUI/Text
// Shader"), its colour as the vertex colour; an Outline on its object outlines it.
//
// Content fields: the Renderer's, TextSettings', "characterSize", "rectSize".
//
// Thread: the main thread only.

#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/TextSettings.h"
#include "runtime/TypeInfo.h"

namespace Engine {

class TextMesh final : public Renderer, public TextSettings {
public:
    BRINDLE_OBJECT(TextMesh)

    TextMesh();

    float characterSize = 1.0F;
    Vector2 rectSize{0.0F, 0.0F};

    bool BuildGeometry(const Camera& camera, RenderGeometry& geometry) override;
    Bounds bounds() const override;
    // The layout of the last BuildGeometry (empty before the first).
    const TextLayout& lastLayout() const noexcept { return layout_; }

private:
    Matrix4x4 TextToLocal(int fontSize) const;

    TextLayout layout_;

    BRINDLE_DERIVED_FIELDS(TextMesh, Renderer, BRINDLE_TEXT_SETTINGS_FIELDS, BRINDLE_FIELD(characterSize),
                           BRINDLE_FIELD(rectSize))
};
BRINDLE_TYPE(TextMesh, "Engine", "TextMesh", Bases<Renderer>);

} // namespace Engine
