/*
 * Lays a text out into glyph quads and places them in the world, centred on its object.
 * BuildGeometry stores the layout in layout_, which bounds() and lastLayout() read, so both
 * describe the last build and not later edits of the text. TextToLocal is the mapping that the
 * build and the bounds share, which keeps the two in agreement.
 */
#include "engine/text/TextMesh.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/WorldBounds.h"
#include "engine/text/Outline.h"
#include "engine/text/detail/TextGeometry.h"

#include <algorithm>

namespace Engine {

BRINDLE_COMPONENT(TextMesh);

namespace {

const std::shared_ptr<Material>& TextMaterial() {
    static const std::shared_ptr<Material> material = std::make_shared<Material>("GUI/Text Shader", "Font Material");
    return material;
}

} // namespace

TextMesh::TextMesh() {
    // These replace the defaults of TextSettings, whose fields are inherited and so are assigned
    // here.
    fontSize = 32;
    color = Color(1.0F, 1.0F, 1.0F, 1.0F);
    alignment = TextAnchor::MiddleCenter;
}

Matrix4x4 TextMesh::TextToLocal(int usedSize) const {
    const float scale = characterSize / static_cast<float>(std::max(1, usedSize));
    // Text units from the rectangle's bottom-left corner; the rectangle is centred on the object.
    const Vector3 corner(-rectSize.x * 0.5F, -rectSize.y * 0.5F, 0.0F);
    // The scale applies first, then the shift. With characterSize 1, usedSize 32 and rectSize (4,
    // 2), the text point (64, 32) scales to (2, 1), and the corner (-2, -1) brings it to the
    // centre, (0, 0).
    return Matrix4x4::Translate(corner) * Matrix4x4::Scale(Vector3(scale, scale, scale));
}

bool TextMesh::BuildGeometry(const Camera& /*camera*/, RenderGeometry& geometry) {
    const float scale = characterSize / static_cast<float>(std::max(1, fontSize));
    // A scale of 0 or less gives a size of 0 instead of a division by zero.
    const Vector2 size(scale > 0.0F ? rectSize.x / scale : 0.0F, scale > 0.0F ? rectSize.y / scale : 0.0F);
    layout_ = TextGenerator::Generate(*this, size);
    // Best fit may choose another size: the text units are then that size's pixels, in the same rectangle.
    const float usedScale = characterSize / static_cast<float>(std::max(1, layout_.fontSize));
    // Equal font sizes give exactly 1 and skip the second layout. A side of 4 at fontSize 32 and
    // characterSize 1 is 128 units; if size 16 was chosen, the factor is 2 and the side becomes 64
    // units, still 4 in the world.
    const float factor = scale > 0.0F ? usedScale / scale : 1.0F;
    if (factor != 1.0F) {
        layout_ = TextGenerator::Generate(*this, Vector2(size.x / factor, size.y / factor));
    }
    const Outline* outline = GetComponent<Outline>();
    if (outline != nullptr && !outline->isActiveAndEnabled()) {
        outline = nullptr;
    }
    const Matrix4x4 toWorld = transform()->localToWorldMatrix() * TextToLocal(layout_.fontSize);
    Detail::AppendText(layout_, toWorld, transform()->TransformDirection(Vector3(0.0F, 0.0F, -1.0F)), color, outline,
                       geometry);
    geometry.texture = FontOrDefault()->atlas();
    geometry.material = TextMaterial();
    return true;
}

Bounds TextMesh::bounds() const {
    const Rect& box = layout_.bounds;
    Bounds local(Vector3(box.x + box.width * 0.5F, box.y + box.height * 0.5F, 0.0F),
                 Vector3(box.width, box.height, 0.0F));
    return Detail::TransformBounds(transform()->localToWorldMatrix() * TextToLocal(std::max(1, layout_.fontSize)),
                                   local);
}

} // namespace Engine
