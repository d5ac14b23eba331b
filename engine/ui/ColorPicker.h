#pragma once
// ColorPicker: a colour chosen on a square of saturation (left to right) and brightness (bottom to top) at a hue,
// with an alpha. It draws that square in its rectangle.
//
// SetColor and SetAlpha move the picker without raising anything (the hue, saturation and brightness follow the
// colour; a grey keeps the hue it had); SendChangedEvent raises onValueChanged with the current colour, for code
// that changes the picker and wants its listeners told. A press or drag inside the square picks the saturation and
// brightness under the pointer and raises onValueChanged; so does a change of hueSlider (a Slider from 0 to 1,
// optional) while the picker is enabled.
//
// Content fields: Graphic's, "hueSlider".
//
// Thread: the main thread only.

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine {

class Slider;

class ColorPicker final : public Graphic,
                          public IPointerDownHandler,
                          public IDragHandler,
                          public IInitializePotentialDragHandler {
public:
    BRINDLE_OBJECT(ColorPicker)

    ColorPicker() = default;

    Ref<Slider> hueSlider;
    UiEvent<Color> onValueChanged;

    Color color() const;
    void SetColor(const Color& value);
    float alpha() const noexcept { return alpha_; }
    void SetAlpha(float value) noexcept;
    float hue() const noexcept { return hue_; }
    void SetHue(float value) noexcept;
    void SendChangedEvent();

    void PopulateMesh(const Rect& rect, RenderGeometry& geometry) const override;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Pick(const PointerEventData& eventData);
    void HueChanged(float value);

    float hue_ = 0.0F;
    float saturation_ = 0.0F;
    float brightness_ = 1.0F;
    float alpha_ = 1.0F;

    BRINDLE_DERIVED_FIELDS(ColorPicker, Graphic, BRINDLE_FIELD(hueSlider))
};
BRINDLE_TYPE(ColorPicker, "Engine.UI", "ColorPicker", Bases<Graphic>);

} // namespace Engine
