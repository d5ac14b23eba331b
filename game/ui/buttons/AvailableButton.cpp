/*
 * Shows one of two buttons at a time and passes clicks on the available one to this component's
 * own event.
 */
#include "game/ui/buttons/AvailableButton.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

BRINDLE_COMPONENT(Gx::Gui::AvailableButton);

namespace Gx::Gui {

void AvailableButton::Awake() {
    SetAvailable(false);
}

void AvailableButton::OnEnable() {
    if (Engine::Button* button = availableButton.Get()) {
        button->onClick.AddListener({this, &AvailableButton::AvailableButton_OnClick});
    }
}

void AvailableButton::OnDisable() {
    // The object and method must match those given in OnEnable; a listener left behind would be
    // added again at the next enable.
    if (Engine::Button* button = availableButton.Get()) {
        button->onClick.RemoveListener({this, &AvailableButton::AvailableButton_OnClick});
    }
}

void AvailableButton::SetAvailable(bool value) {
    if (Engine::Button* button = availableButton.Get()) {
        button->gameObject()->SetActive(value);
        // Runs after SetActive and for both values; a button without an Animator just skips it.
        if (Engine::Animator* animator = button->GetComponent<Engine::Animator>()) {
            animator->Rebind();
        }
    }
    if (Engine::Button* button = nonAvailableButton.Get()) {
        button->gameObject()->SetActive(!value);
    }
}

void AvailableButton::SetText(const std::string& value) {
    // Both labels get the text whichever look is showing, so a later SetAvailable needs no new
    // SetText.
    for (const Engine::Ref<Engine::Text>& label : {availableLabel, nonAvailableLabel}) {
        if (Engine::Text* text = label.Get()) {
            text->text = value;
        }
    }
}

void AvailableButton::AvailableButton_OnClick() {
    onClick.Invoke();
}

} // namespace Gx::Gui
