/*
 * Turns a sprite and the fill settings into triangles, and reports the sprite's native size to
 * layout. PopulateMesh works in stages: it finds the sprite's part of the texture, fits the area
 * to the aspect if asked, then emits a whole quad, a cropped quad or a fan. The radial helpers
 * supply the fan's centre, start angle and full sweep. Setters report changes through the draw
 * version, which the mesh relies on to be rebuilt.
 */
#include "engine/ui/Image.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiMesh.h"

#include <algorithm>

namespace Engine {

BRINDLE_COMPONENT(Image);

namespace {

// The clockwise start angle and the centre of each radial origin (see the header).
struct RadialOrigin {
    // Degrees run counterclockwise from the right, so a clockwise sweep is negative: from the
    // bottom left corner it goes from 90 (up) to 0 (right).
    float startDegrees;
    Vector2 center;
};

RadialOrigin RadialStart(FillMethod method, int origin) {
    // Wraps any origin into 0 .. 3, negatives included, so that the table lookups stay in bounds:
    // 5 becomes 1 and -1 becomes 3.
    const int at = ((origin % 4) + 4) % 4;
    switch (method) {
    case FillMethod::Radial90: {
        static constexpr float kStarts[4] = {90.0F, 0.0F, 270.0F, 180.0F};
        static const Vector2 kCenters[4] = {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)};
        return {kStarts[at], kCenters[at]};
    }
    case FillMethod::Radial180: {
        static constexpr float kStarts[4] = {180.0F, 90.0F, 0.0F, 270.0F};
        static const Vector2 kCenters[4] = {Vector2(0.5F, 0), Vector2(0, 0.5F), Vector2(0.5F, 1), Vector2(1, 0.5F)};
        return {kStarts[at], kCenters[at]};
    }
    default: {
        static constexpr float kStarts[4] = {270.0F, 0.0F, 90.0F, 180.0F};
        return {kStarts[at], Vector2(0.5F, 0.5F)};
    }
    }
}

float SweepOf(FillMethod method) {
    switch (method) {
    case FillMethod::Radial90:
        return 90.0F;
    case FillMethod::Radial180:
        return 180.0F;
    default:
        // PopulateMesh handles Horizontal and Vertical before it calls this, so the default stands
        // for Radial360.
        return 360.0F;
    }
}

} // namespace

void Image::SetSprite(std::shared_ptr<Sprite> value) noexcept {
    if (sprite_ != value) {
        sprite_ = std::move(value);
        DrawChanged();
        transform()->MarkTreeChanged();
    }
}

void Image::SetFillAmount(float value) noexcept {
    // Clamped before the comparison, so setting 1.5 on a full image changes nothing and stamps
    // nothing.
    ChangeDrawn(fillAmount_, Mathf::Clamp01(value));
}

Vector2 Image::NativeSize() const {
    // Also keeps the division below from meeting a zero pixelsPerUnit.
    if (sprite_ == nullptr || sprite_->pixelsPerUnit() <= 0.0F) {
        return Vector2::zero;
    }
    const Canvas* owner = canvas();
    const float reference = owner != nullptr ? owner->referencePixelsPerUnit : 100.0F;
    // A sprite of 100 x 50 pixels at 200 pixels per unit, with a reference of 100, measures 50 x
    // 25.
    return sprite_->rect().size() * (reference / sprite_->pixelsPerUnit());
}

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (rect == nullptr || sprite_ == nullptr) {
        return;
    }
    // The anchors are joined first, because the size delta is the whole size only when they span
    // nothing.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(NativeSize());
}

float Image::preferredWidth() const {
    return NativeSize().x;
}

float Image::preferredHeight() const {
    return NativeSize().y;
}

std::shared_ptr<Texture2D> Image::mainTexture() const {
    return sprite_ != nullptr ? sprite_->texture() : nullptr;
}

void Image::PopulateMesh(const Rect& rect, RenderGeometry& geometry) const {
    Rect uv(0.0F, 0.0F, 1.0F, 1.0F);
    if (sprite_ != nullptr && sprite_->texture() != nullptr) {
        const auto width = static_cast<float>(sprite_->texture()->width());
        const auto height = static_cast<float>(sprite_->texture()->height());
        const Rect& pixels = sprite_->rect();
        // Pixels become shares of the texture: x 64 and width 32 in a texture 128 wide give 0.5
        // and 0.25.
        uv = Rect(pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height);
    }
    Rect area = rect;
    if (preserveAspect_ && sprite_ != nullptr && sprite_->rect().height > 0.0F && rect.height > 0.0F) {
        const float spriteAspect = sprite_->rect().width / sprite_->rect().height;
        const float rectAspect = rect.width / rect.height;
        // Local coordinates have the pivot at zero, so the pivot's share follows from the lower
        // corner: x -50 with width 200 gives 0.25. A zero width would divide by zero, hence the
        // fallback to the middle.
        const Vector2 pivot = rect.width > 0.0F && rect.height > 0.0F
                                  ? Vector2(-rect.x / rect.width, -rect.y / rect.height)
                                  : Vector2(0.5F, 0.5F);
        if (spriteAspect > rectAspect) {
            const float height = rect.width / spriteAspect;
            area.y += (rect.height - height) * pivot.y;
            area.height = height;
        } else {
            // The rectangle is too wide for the sprite. A square sprite in 200 x 100 with a
            // central pivot gets width 100 and moves right by 50.
            const float width = rect.height * spriteAspect;
            area.x += (rect.width - width) * pivot.x;
            area.width = width;
        }
    }
    const Color tinted = DrawColor();
    if (type_ != ImageType::Filled) {
        Detail::AddUiQuad(geometry, area, uv, tinted);
        return;
    }
    if (fillAmount_ <= 0.0F) {
        return;
    }
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        // Only 1 means the far edge; other values fill from the near one, without the wrapping
        // that radial origins get.
        const bool fromEnd = fillOrigin_ == 1;
        Rect part = area;
        Rect partUv = uv;
        const float keep = fillAmount_;
        if (axis == 0) {
            part.width = area.width * keep;
            // The texture part shrinks by the same share as the quad, so the picture is cropped,
            // not squeezed. At 0.25 from the right, a quad 200 wide keeps its last 50 units and
            // the last quarter of the texture part.
            partUv.width = uv.width * keep;
            if (fromEnd) {
                part.x = area.xMax() - part.width;
                partUv.x = uv.xMax() - partUv.width;
            }
        } else {
            part.height = area.height * keep;
            partUv.height = uv.height * keep;
            if (fromEnd) {
                part.y = area.yMax() - part.height;
                partUv.y = uv.yMax() - partUv.height;
            }
        }
        Detail::AddUiQuad(geometry, part, partUv, tinted);
        return;
    }
    const float total = SweepOf(fillMethod_);
    const RadialOrigin origin = RadialStart(fillMethod_, fillOrigin_);
    // Counterclockwise fills begin where the full clockwise sweep would end. For Radial90 at the
    // bottom left with amount 0.5, clockwise runs from 90 to 45 and counterclockwise from 0 to 45.
    const float start = fillClockwise_ ? origin.startDegrees : origin.startDegrees - total;
    const float sweep = (fillClockwise_ ? -total : total) * fillAmount_;
    Detail::AddUiFan(geometry, Detail::RadialFan(origin.center, start, sweep), area, uv, tinted);
}

std::optional<float> Image::GetFloatProperty(std::string_view name) const {
    if (name == kFillAmount) {
        return fillAmount_;
    }
    return Graphic::GetFloatProperty(name);
}

bool Image::SetFloatProperty(std::string_view name, float value) {
    if (name == kFillAmount) {
        SetFillAmount(value);
        return true;
    }
    // Names not handled here, such as alpha, go to the base, whose result tells whether the name
    // was known.
    return Graphic::SetFloatProperty(name, value);
}

} // namespace Engine
