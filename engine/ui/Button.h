#pragma once
// Button: a Selectable that raises onClick when clicked (EventSystem.h has what a click is) while it is enabled
// and interactable. Other components on the button's object (a click sound) hear the same click whether or not
// the button takes it.
//
// Content fields: Selectable's.
//
// Thread: the main thread only.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class Button final : public Selectable, public IPointerClickHandler {
public:
    BRINDLE_OBJECT(Button)

    Button() = default;

    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;

    BRINDLE_DERIVED_FIELDS(Button, Selectable)
};
BRINDLE_TYPE(Button, "Engine.UI", "Button", Bases<Selectable>);

} // namespace Engine
