/*
 * Forwards clicks, price text and look to the UI objects wired into the fields, resolving each
 * reference at the moment of use and skipping one that is gone.
 */
#include "game/ui/buttons/BuyTicketsButton.h"

#include "engine/assets/ComponentRegistry.h"

#include <utility>

BRINDLE_COMPONENT(Gx::Gui::BuyTicketsButton);

namespace Gx::Gui {

void BuyTicketsButton::AddListener(ClickCallback callback) {
    if (Engine::Button* button = payButton.Get()) {
        button->onClick.AddListener(std::move(callback));
    }
}

// The callback has to equal the one given to AddListener, so build it from the same object and
// method.
void BuyTicketsButton::RemoveListener(const ClickCallback& callback) {
    if (Engine::Button* button = payButton.Get()) {
        button->onClick.RemoveListener(callback);
    }
}

void BuyTicketsButton::SetCounter(const std::string& count) {
    for (const Engine::Ref<Engine::Text>& label : counterLabels) {
        if (Engine::Text* text = label.Get()) {
            text->text = count;
        }
    }
}

void BuyTicketsButton::SetVisual(bool isActive) {
    if (Engine::GameObject* active = activeVisual.Get()) {
        active->SetActive(isActive);
    }
    if (Engine::GameObject* inactive = inactiveVisual.Get()) {
        inactive->SetActive(!isActive);
    }
}

} // namespace Gx::Gui
