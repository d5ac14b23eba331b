#pragma once
// RawImage: a texture in a UI element's rectangle, showing uvRect of it (the whole texture by default). With no
// texture it is a plain rectangle in color. SetNativeSize gives the rectangle the texture's size in pixels ×
// uvRect's size, its anchors joined at the lower one. Tweenable: "color" and "alpha".
//
// Content fields: Graphic's, "texture", "uvRect".
//
// Thread: the main thread only.

#include "engine/ui/Graphic.h"

namespace Engine {

class RawImage final : public Graphic {
public:
    BRINDLE_OBJECT(RawImage)

    RawImage() = default;

    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0.0F, 0.0F, 1.0F, 1.0F};

    void SetNativeSize();
    void PopulateMesh(const Rect& rect, RenderGeometry& geometry) const override;
    std::shared_ptr<Texture2D> mainTexture() const override { return texture; }
    bool AppendDrawKey(Detail::DrawKey& key) const override;

    BRINDLE_DERIVED_FIELDS(RawImage, Graphic, BRINDLE_FIELD(texture), BRINDLE_FIELD(uvRect))
};
BRINDLE_TYPE(RawImage, "Engine.UI", "RawImage", Bases<Graphic>);

} // namespace Engine
