/*
 * Turns a pointer click into onClick, dropping it while the button is disabled or not
 * interactable.
 */
#include "engine/ui/Button.h"

#include "engine/assets/ComponentRegistry.h"

namespace Engine {

BRINDLE_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
    if (isActiveAndEnabled() && IsInteractable()) {
        onClick.Invoke(this);
    }
}

} // namespace Engine
