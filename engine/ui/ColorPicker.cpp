/*
 * Draws a square of saturation (left to right) and brightness (bottom to top) for the current hue,
 * and turns pointer positions on it into a colour. The state is hue, saturation, brightness and
 * alpha; color() converts it to RGB at each call. Presses and drags go through Pick, and the hue
 * slider through HueChanged; both raise onValueChanged, while SetColor, SetAlpha and SetHue change
 * the state silently.
 */
#include "engine/ui/ColorPicker.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/detail/UiMesh.h"
#include "engine/ui/events/PointerEventData.h"

#include <algorithm>
#include <cmath>

namespace Engine {

BRINDLE_COMPONENT(ColorPicker);

namespace {

constexpr int kSquareSteps = 8;

// Splits the hue circle into six sectors, in each of which one channel is highest, one lowest and
// one moves between them. Hue 0.25 at full saturation and brightness gives h 1.5, sector 1 and f
// 0.5, so q is 0.5 and p is 0: the colour (0.5, 1, 0).
Color FromHsv(float hue, float saturation, float brightness, float alpha) {
    const float h = Mathf::Repeat(hue, 1.0F) * 6.0F;
    const auto sector = static_cast<int>(std::floor(h));
    const float f = h - static_cast<float>(sector);
    const float p = brightness * (1.0F - saturation);
    const float q = brightness * (1.0F - saturation * f);
    const float t = brightness * (1.0F - saturation * (1.0F - f));
    switch (sector % 6) {
    case 0:
        return {brightness, t, p, alpha};
    case 1:
        return {q, brightness, p, alpha};
    case 2:
        return {p, brightness, t, alpha};
    case 3:
        return {p, q, brightness, alpha};
    case 4:
        return {t, p, brightness, alpha};
    default:
        return {brightness, p, q, alpha};
    }
}

} // namespace

Color ColorPicker::color() const {
    return FromHsv(hue_, saturation_, brightness_, alpha_);
}

void ColorPicker::SetColor(const Color& value) {
    const float high = std::max({value.r, value.g, value.b});
    const float low = std::min({value.r, value.g, value.b});
    const float range = high - low;
    brightness_ = Mathf::Clamp01(high);
    // Black would divide by zero, so it takes saturation 0.
    saturation_ = high > 0.0F ? Mathf::Clamp01(range / high) : 0.0F;
    // A grey has no hue of its own; the earlier one stays, so the square does not jump to red.
    if (range > 0.0F) {
        float hue = 0.0F;
        if (high == value.r) {
            hue = (value.g - value.b) / range;
        } else if (high == value.g) {
            hue = 2.0F + (value.b - value.r) / range;
        } else {
            hue = 4.0F + (value.r - value.g) / range;
        }
        // The red branch can go below 0, and Repeat wraps it: (1, 0, 0.5) gives -0.5, then about
        // -0.083, then 0.917.
        hue_ = Mathf::Repeat(hue / 6.0F, 1.0F);
    }
    alpha_ = Mathf::Clamp01(value.a);
}

void ColorPicker::SetAlpha(float value) noexcept {
    alpha_ = Mathf::Clamp01(value);
}

void ColorPicker::SetHue(float value) noexcept {
    hue_ = Mathf::Repeat(value, 1.0F);
}

void ColorPicker::SendChangedEvent() {
    onValueChanged.Invoke(this, color());
}

void ColorPicker::PopulateMesh(const Rect& rect, RenderGeometry& geometry) const {
    // A grid of quads, so that the colours between the corners follow the square closely.
    const float step = 1.0F / static_cast<float>(kSquareSteps);
    const Color tint = DrawColor();
    for (int row = 0; row < kSquareSteps; ++row) {
        for (int column = 0; column < kSquareSteps; ++column) {
            const float s0 = static_cast<float>(column) * step;
            const float v0 = static_cast<float>(row) * step;
            const auto corner = [&](float s, float v) {
                // The square's colours are built with alpha 1, so the picked alpha does not fade
                // the picker itself.
                return Detail::UiVertex(Vector2(rect.x + s * rect.width, rect.y + v * rect.height), Vector2(s, v),
                                        FromHsv(hue_, s, v, 1.0F) * tint);
            };
            geometry.AddQuad(corner(s0, v0), corner(s0, v0 + step), corner(s0 + step, v0 + step),
                             corner(s0 + step, v0));
        }
    }
}

void ColorPicker::Pick(const PointerEventData& eventData) {
    RectTransform* rect = rectTransform();
    Canvas* owner = GetComponentInParent<Canvas>();
    Vector2 local;
    if (rect == nullptr || owner == nullptr ||
        !owner->rootCanvas()->ScreenPointToLocal(*rect, eventData.position, local)) {
        return;
    }
    const Rect area = rect->rect();
    // Must come before the divisions below.
    if (area.width <= 0.0F || area.height <= 0.0F) {
        return;
    }
    // The rectangle's corner is taken off first, as local points count from the pivot: with x -50
    // and width 200, a point at 0 gives 0.25. A drag beyond the edge holds at 0 or 1.
    saturation_ = Mathf::Clamp01((local.x - area.x) / area.width);
    brightness_ = Mathf::Clamp01((local.y - area.y) / area.height);
    SendChangedEvent();
}

void ColorPicker::OnPointerDown(PointerEventData& eventData) {
    Pick(eventData);
}

void ColorPicker::OnDrag(PointerEventData& eventData) {
    Pick(eventData);
}

void ColorPicker::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Lets a drag begin without the threshold distance, so small moves on the square already
    // change the colour.
    eventData.useDragThreshold = false;
}

void ColorPicker::HueChanged(float value) {
    SetHue(value);
    SendChangedEvent();
}

void ColorPicker::OnEnable() {
    if (Slider* slider = hueSlider.Get()) {
        // Only listens: hue_ keeps its value until the slider reports a change.
        slider->onValueChanged.AddListener(Runtime::Delegate<void(float)>(this, &ColorPicker::HueChanged));
    }
}

void ColorPicker::OnDisable() {
    if (Slider* slider = hueSlider.Get()) {
        // Names the same object and method as OnEnable, so that the listener added there is the
        // one removed.
        slider->onValueChanged.RemoveListener(Runtime::Delegate<void(float)>(this, &ColorPicker::HueChanged));
    }
}

} // namespace Engine
