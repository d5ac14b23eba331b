#pragma once
// Selectable: the base of the controls that take input (Button, Toggle, Slider, Dropdown, InputField).
//
// interactable: whether the control takes input; IsInteractable() is false also while a canvas group above it
// has interactable off. With transition ColorTint the targetGraphic is tinted (Graphic::tint, times
// colors.colorMultiplier) by the control's state: disabledColor while not interactable, pressedColor while a
// pointer that went down on it is held, highlightedColor while a pointer is over it, selectedColor while it is the
// event system's selection, normalColor otherwise. A press on an interactable control makes it the selection.
//
// Content fields: "interactable", "transition" ("None", "ColorTint"), "colors", "targetGraphic".
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/detail/StoredField.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/events/EventHandlers.h"
#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

namespace Engine {

enum class SelectableTransition { None = 0, ColorTint = 1 };
BRINDLE_ENUM(SelectableTransition, "Engine.UI", "Transition", None, ColorTint);

struct ColorBlock {
    Color normalColor{1.0F, 1.0F, 1.0F, 1.0F};
    Color highlightedColor{0.9608F, 0.9608F, 0.9608F, 1.0F};
    Color pressedColor{0.7843F, 0.7843F, 0.7843F, 1.0F};
    Color selectedColor{0.9608F, 0.9608F, 0.9608F, 1.0F};
    Color disabledColor{0.7843F, 0.7843F, 0.7843F, 0.502F};
    float colorMultiplier = 1.0F;

    BRINDLE_FIELDS(ColorBlock, BRINDLE_FIELD(normalColor), BRINDLE_FIELD(highlightedColor), BRINDLE_FIELD(pressedColor),
                   BRINDLE_FIELD(selectedColor), BRINDLE_FIELD(disabledColor), BRINDLE_FIELD(colorMultiplier))
};
BRINDLE_TYPE(ColorBlock, "Engine.UI", "ColorBlock", ValueType);

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    bool interactable() const noexcept { return interactable_; }
    void SetInteractable(bool value);
    bool IsInteractable() const;
    State currentState() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    Selectable() = default;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Applies the state's tint to the target graphic.
    void ApplyTransition();

private:
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;

    BRINDLE_FIELDS(Selectable, BRINDLE_STORED_FIELD("interactable", interactable_), BRINDLE_FIELD(transition),
                   BRINDLE_FIELD(colors), BRINDLE_FIELD(targetGraphic))
};
BRINDLE_TYPE(Selectable, "Engine.UI", "Selectable", Abstract);

} // namespace Engine
