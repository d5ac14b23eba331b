#pragma once
// RawImage: a texture in a UI element's rectangle, showing uvRect of it (the whole texture by default). With no
// texture it is a plain rectangle in color. Both are set through setters (SetTexture, SetUVRect) that report a
// change to the draw version (Graphic.h). SetNativeSize gives the rectangle the texture's size in pixels ×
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

    const std::shared_ptr<Texture2D>& texture() const noexcept { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> value) noexcept;
    const Rect& uvRect() const noexcept { return uvRect_; }
    void SetUVRect(const Rect& value) noexcept { ChangeDrawn(uvRect_, value); }

    void SetNativeSize();
    void PopulateMesh(const Rect& rect, RenderGeometry& geometry) const override;
    std::shared_ptr<Texture2D> mainTexture() const override { return texture_; }
    bool reportsDrawChanges() const noexcept override { return true; }

private:
    std::shared_ptr<Texture2D> texture_;
    Rect uvRect_{0.0F, 0.0F, 1.0F, 1.0F};

    BRINDLE_DERIVED_FIELDS(RawImage, Graphic, BRINDLE_STORED_FIELD("texture", texture_),
                           BRINDLE_STORED_FIELD("uvRect", uvRect_))
};
BRINDLE_TYPE(RawImage, "Engine.UI", "RawImage", Bases<Graphic>);

} // namespace Engine
