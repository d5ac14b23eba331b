#include "engine/ui/RawImage.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/DrawKey.h"
#include "engine/ui/detail/UiMesh.h"

namespace Engine {

BRINDLE_COMPONENT(RawImage);

void RawImage::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (rect == nullptr || texture == nullptr) {
        return;
    }
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(Vector2(static_cast<float>(texture->width()) * uvRect.width,
                               static_cast<float>(texture->height()) * uvRect.height));
}

bool RawImage::AppendDrawKey(Detail::DrawKey& key) const {
    Graphic::AppendDrawKey(key);
    key.Add(texture.get());
    const float coordinates[4] = {uvRect.x, uvRect.y, uvRect.width, uvRect.height};
    key.Add(coordinates);
    return true;
}

void RawImage::PopulateMesh(const Rect& rect, RenderGeometry& geometry) const {
    Detail::AddUiQuad(geometry, rect, uvRect, DrawColor());
}

} // namespace Engine
