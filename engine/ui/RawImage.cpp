/*
 * Draws the element as one textured quad and can size it to the texture.
 */
#include "engine/ui/RawImage.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiMesh.h"

namespace Engine {

BRINDLE_COMPONENT(RawImage);

void RawImage::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (rect == nullptr || texture_ == nullptr) {
        return;
    }
    // With both anchors on one point the parent's size drops out, so sizeDelta alone is the size:
    // a 256 pixel wide texture with a uvRect width of 0.5 gives 128.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(Vector2(static_cast<float>(texture_->width()) * uvRect_.width,
                               static_cast<float>(texture_->height()) * uvRect_.height));
}

void RawImage::SetTexture(std::shared_ptr<Texture2D> value) noexcept {
    if (texture_ != value) {
        texture_ = std::move(value);
        DrawChanged();
    }
}

void RawImage::PopulateMesh(const Rect& rect, RenderGeometry& geometry) const {
    Detail::AddUiQuad(geometry, rect, uvRect_, DrawColor());
}

} // namespace Engine
