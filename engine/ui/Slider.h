#pragma once
// Slider: a value between minValue and maxValue, set by dragging or pressing along its area, or from code.
//
// SetValue keeps the value inside the range (a range given backwards counts from maxValue) and, with
// wholeNumbers, rounds it to a whole number; when the kept value differs from the old one, onValueChanged is
// raised with it (SetValueWithoutNotify raises nothing). Changing the range or wholeNumbers keeps the value inside
// the new range in the same way, raising the event when that changes it. normalizedValue is the value's place in
// the range, 0 .. 1 (0 for an empty range).
//
// Shown: fillRect's anchors span from the start edge to the value's place along direction; handleRect's anchors
// stand at it. A press or drag on an interactable slider sets the value from the pointer's place in the handle's
// parent area (else the fill's parent, else the slider's own rectangle); drags start at once, without a threshold.
//
// Content fields: Selectable's, "direction" ("LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"),
// "minValue", "maxValue", "wholeNumbers", "value", "fillRect", "handleRect".
//
// Thread: the main thread only.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
BRINDLE_ENUM(SliderDirection, "Engine.UI", "Direction", LeftToRight, RightToLeft, BottomToTop, TopToBottom);

class Slider final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    BRINDLE_OBJECT(Slider)

    Slider() = default;

    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float minValue() const noexcept { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const noexcept { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const noexcept { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    float value() const noexcept { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    float minValue_ = 0.0F;
    float maxValue_ = 1.0F;
    bool wholeNumbers_ = false;
    float value_ = 0.0F;

    BRINDLE_DERIVED_FIELDS(Slider, Selectable, BRINDLE_FIELD(direction), BRINDLE_STORED_FIELD("minValue", minValue_),
                           BRINDLE_STORED_FIELD("maxValue", maxValue_),
                           BRINDLE_STORED_FIELD("wholeNumbers", wholeNumbers_), BRINDLE_STORED_FIELD("value", value_),
                           BRINDLE_FIELD(fillRect), BRINDLE_FIELD(handleRect))
};
BRINDLE_TYPE(Slider, "Engine.UI", "Slider", Bases<Selectable>);

} // namespace Engine
