/*
 * Turns pointer, selection and interactable changes into one visual state and shows it as a tint
 * on the target graphic. The event handlers only record flags and then call ApplyTransition, which
 * asks currentState for the state and picks its colour. Update repeats that call each frame, so
 * the tint is recomputed even when no event arrives.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine {

// Turning the control off also ends a press in progress, so turning it on again during the same
// hold does not show Pressed. The hover and selection flags stay, and the control returns to
// Highlighted or Selected.
void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    if (!value) {
        pointerDown_ = false;
    }
    ApplyTransition();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::EffectOn(*gameObject()).interactable;
}

// The order of the checks is the priority. A control that is both hovered and selected reports
// Highlighted, and a held press stays Pressed after the pointer leaves, since OnPointerExit does
// not clear pointerDown_.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) {
        return State::Disabled;
    }
    if (pointerDown_) {
        return State::Pressed;
    }
    if (pointerInside_) {
        return State::Highlighted;
    }
    return selected_ ? State::Selected : State::Normal;
}

void Selectable::ApplyTransition() {
    Graphic* graphic = targetGraphic.Get();
    if (graphic == nullptr) {
        return;
    }
    if (transition != SelectableTransition::ColorTint || !isActiveAndEnabled()) {
        graphic->SetTint(Color::white);
        return;
    }
    Color tint = colors.normalColor;
    switch (currentState()) {
    case State::Disabled:
        tint = colors.disabledColor;
        break;
    case State::Pressed:
        tint = colors.pressedColor;
        break;
    case State::Highlighted:
        tint = colors.highlightedColor;
        break;
    case State::Selected:
        tint = colors.selectedColor;
        break;
    case State::Normal:
        break;
    }
    graphic->SetTint(tint * colors.colorMultiplier);
}

void Selectable::OnEnable() {
    ApplyTransition();
}

void Selectable::OnDisable() {
    pointerInside_ = false;
    pointerDown_ = false;
    selected_ = false;
    ApplyTransition();
}

void Selectable::Update() {
    // Canvas groups above may change at any time; the tint follows.
    ApplyTransition();
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
    if (!IsInteractable()) {
        return;
    }
    // Without a current event system the press still counts; only the selection is skipped.
    if (EventSystem* system = EventSystem::current()) {
        system->SetSelectedGameObject(gameObject());
    }
    pointerDown_ = true;
    ApplyTransition();
}

// There is no interactable check here, unlike in OnPointerDown: a release must clear the flag even
// if a canvas group turned the control off during the hold.
void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
    pointerDown_ = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
    pointerInside_ = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
    pointerInside_ = false;
    ApplyTransition();
}

void Selectable::OnSelect() {
    selected_ = true;
    ApplyTransition();
}

void Selectable::OnDeselect() {
    selected_ = false;
    ApplyTransition();
}

} // namespace Engine
