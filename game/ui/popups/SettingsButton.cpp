/*
 * Ties the click listener to the enabled state: OnEnable adds it and OnDisable removes an equal
 * delegate, so enabling again does not stack a second one. OnClick relies on the screen service
 * that Awake stored.
 */
#include "game/ui/popups/SettingsButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/services/ServicesHub.h"

BRINDLE_COMPONENT(Brindle::Gui::SettingsButton);

namespace Brindle::Gui {

void SettingsButton::Awake() {
    screenService = Gx::Services::ServicesHub::Instance().ScreenService();
}

void SettingsButton::OnEnable() {
    if (Engine::Button* button = settingsButton.Get()) {
        button->onClick.AddListener({this, &SettingsButton::OnClick});
    }
}

void SettingsButton::OnDisable() {
    if (Engine::Button* button = settingsButton.Get()) {
        button->onClick.RemoveListener({this, &SettingsButton::OnClick});
    }
}

void SettingsButton::OnClick() {
    screenService->ShowPopup(Gx::Gui::PopupType::Settings);
}

} // namespace Brindle::Gui
