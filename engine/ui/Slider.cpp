/*
 * Keeps a number within a range and converts between it, a 0 to 1 place along an axis, and the
 * anchors of the fill and handle. Presses and drags go through UpdateDrag to SetNormalizedValue,
 * which ends in Set like the other setters. Set is where the value is limited, shown and
 * announced, so a new way of changing it should go through there too.
 */
#include "engine/ui/Slider.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"

#include <algorithm>
#include <cmath>

namespace Engine {

BRINDLE_COMPONENT(Slider);

namespace {

// Gives the index into a Vector2: 0 for x, 1 for y.
int AxisOf(SliderDirection direction) {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Reversed(SliderDirection direction) {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

} // namespace

float Slider::ClampValue(float value) const {
    // The bounds are sorted first because std::clamp requires the low one not to exceed the high
    // one, and a range may be given backwards.
    float kept = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) {
        kept = std::round(kept);
    }
    return kept;
}

void Slider::Set(float value, bool notify) {
    const float kept = ClampValue(value);
    // The visuals are refreshed even for an unchanged value, because the range may have moved
    // around it: 5 stands at 0.5 in 0 to 10, but at 0.25 once the maximum becomes 20.
    if (kept == value_) {
        UpdateVisuals();
        return;
    }
    // The value and the visuals are settled before the event, so a listener that reads the slider
    // sees the new state.
    value_ = kept;
    UpdateVisuals();
    if (notify) {
        onValueChanged.Invoke(this, value_);
    }
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero below.
    if (minValue_ == maxValue_) {
        return 0.0F;
    }
    // Both differences change sign in a backwards range, so this still works: 2.5 in a range from
    // 10 to 0 gives -7.5 / -10 = 0.75.
    return Mathf::Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

// In a range of 10 to 20, 0.25 gives 12.5; with whole numbers Set keeps 13, and normalizedValue
// then reports 0.3.
void Slider::SetNormalizedValue(float value) {
    SetValue(minValue_ + (maxValue_ - minValue_) * Mathf::Clamp01(value));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the value into the range without raising onValueChanged.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

// At 0.3 the fill spans 0 to 0.3 and the handle stands at 0.3; in a reversed direction the fill
// spans 0.7 to 1 and the handle stands at 0.7. The anchors are read first so that those of the
// other axis are written back unchanged.
void Slider::UpdateVisuals() {
    const int axis = AxisOf(direction);
    const bool reversed = Reversed(direction);
    const float at = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 low = fill->anchorMin();
        Vector2 high = fill->anchorMax();
        low[axis] = reversed ? 1.0F - at : 0.0F;
        high[axis] = reversed ? 1.0F : at;
        fill->SetAnchorMin(low);
        fill->SetAnchorMax(high);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 low = handle->anchorMin();
        Vector2 high = handle->anchorMax();
        low[axis] = reversed ? 1.0F - at : at;
        high[axis] = low[axis];
        handle->SetAnchorMin(low);
        handle->SetAnchorMax(high);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = nullptr;
    if (const RectTransform* handle = handleRect.Get()) {
        area = handle->parentRect();
    }
    if (area == nullptr) {
        if (const RectTransform* fill = fillRect.Get()) {
            area = fill->parentRect();
        }
    }
    if (area == nullptr) {
        area = GetComponent<RectTransform>();
    }
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (area == nullptr || canvas == nullptr) {
        return;
    }
    Vector2 local;
    if (!canvas->rootCanvas()->ScreenPointToLocal(*area, eventData.position, local)) {
        return;
    }
    const int axis = AxisOf(direction);
    const Rect rect = area->rect();
    const float size = rect.size()[axis];
    // An area without extent along the axis has no places to pick from and would divide by zero.
    if (size <= 0.0F) {
        return;
    }
    // With an area starting at -50 and 200 long, a local 0 gives 50 / 200 = 0.25, or 0.75 when
    // reversed. A pointer beyond an end counts as that end.
    float at = Mathf::Clamp01((local[axis] - rect.min()[axis]) / size);
    if (Reversed(direction)) {
        at = 1.0F - at;
    }
    SetNormalizedValue(at);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    // The base handler does not report whether it accepted the press, so the condition is tested
    // again here.
    if (isActiveAndEnabled() && IsInteractable()) {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (isActiveAndEnabled() && IsInteractable()) {
        UpdateDrag(eventData);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

} // namespace Engine
