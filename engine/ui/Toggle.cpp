/*
 * Holds an on/off flag and keeps it in agreement with the check mark and, if there is one, the
 * group. Clicks and setters meet in Set, which applies the group's rule before anything changes.
 * The toggle is registered with its group from OnEnable to OnDisable, and SetGroup moves the
 * registration when the group changes.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

BRINDLE_COMPONENT(Toggle);

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* owner = group_.Get()) {
        owner->RegisterToggle(this);
        if (isOn_ && owner->isActiveAndEnabled()) {
            owner->NotifyToggleOn(this);
        }
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* owner = group_.Get()) {
        owner->UnregisterToggle(this);
    }
    Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* value) {
    if (ToggleGroup* old = group_.Get()) {
        old->UnregisterToggle(this);
    }
    group_ = value;
    // A disabled toggle only remembers the group; OnEnable registers it later.
    if (value != nullptr && isActiveAndEnabled()) {
        value->RegisterToggle(this);
        if (isOn_ && value->isActiveAndEnabled()) {
            value->NotifyToggleOn(this);
        }
    }
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) {
        return;
    }
    ToggleGroup* owner = group_.Get();
    const bool grouped = owner != nullptr && owner->isActiveAndEnabled() && isActiveAndEnabled();
    if (grouped && !value && !owner->allowSwitchOff) {
        // The flag is lowered for a moment so that AnyTogglesOn counts only the other toggles,
        // then restored before the decision.
        isOn_ = false;
        const bool others = owner->AnyTogglesOn();
        isOn_ = true;
        if (!others) {
            return;
        }
    }
    // The flag is set before the group is told, so listeners of the toggles being turned off
    // already see this one on.
    isOn_ = value;
    if (grouped && value) {
        owner->NotifyToggleOn(this, notify);
    }
    ShowGraphic();
    if (notify) {
        onValueChanged.Invoke(this, isOn_);
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = graphic.Get()) {
        mark->SetEnabled(isOn_);
    }
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
    if (isActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

} // namespace Engine
