/*
 * Keeps three switches in step with the services that own their values. The pop-up holds no copy
 * of a setting: a click handler flips the value in the service, and the matching Refresh method
 * reads it back and shows one of two objects. Start fetches the services and draws all three
 * switches, while OnEnable and OnDisable pair the button listeners. Buttons and state objects are
 * optional, each being skipped when its reference is empty.
 */
#include "game/ui/popups/SettingsPopup.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/services/ServicesHub.h"

BRINDLE_COMPONENT(Brindle::Gui::SettingsPopup);

namespace Brindle::Gui {

namespace {

// Shows `on` exactly when the switch is on and `off` exactly when it is off.
void ShowSwitch(const Engine::Ref<Engine::GameObject>& on, const Engine::Ref<Engine::GameObject>& off, bool isOn) {
    if (Engine::GameObject* object = on.Get()) {
        object->SetActive(isOn);
    }
    if (Engine::GameObject* object = off.Get()) {
        object->SetActive(!isOn);
    }
}

} // namespace

void SettingsPopup::Awake() {
    SetPopupType(Gx::Gui::PopupType::Settings);
}

void SettingsPopup::Start() {
    PopupBase::Start();
    const Gx::Services::ServicesHub& hub = Gx::Services::ServicesHub::Instance();
    vibrationService = hub.VibrationService();
    soundsService = hub.SoundsService();
    // The refreshes must follow the fetch above, since each does nothing while its service is
    // null.
    RefreshVibration();
    RefreshMusic();
    RefreshSound();
}

void SettingsPopup::OnEnable() {
    PopupBase::OnEnable();
    if (Engine::Button* button = vibrationButton.Get()) {
        button->onClick.AddListener({this, &SettingsPopup::OnVibrationClick});
    }
    if (Engine::Button* button = musicButton.Get()) {
        button->onClick.AddListener({this, &SettingsPopup::OnMusicClick});
    }
    if (Engine::Button* button = sfxButton.Get()) {
        button->onClick.AddListener({this, &SettingsPopup::OnSoundClick});
    }
}

// Mirrors OnEnable in reverse: the listeners go first and the base class is disabled last. Each
// removal needs the same object and method pair that was added.
void SettingsPopup::OnDisable() {
    if (Engine::Button* button = vibrationButton.Get()) {
        button->onClick.RemoveListener({this, &SettingsPopup::OnVibrationClick});
    }
    if (Engine::Button* button = musicButton.Get()) {
        button->onClick.RemoveListener({this, &SettingsPopup::OnMusicClick});
    }
    if (Engine::Button* button = sfxButton.Get()) {
        button->onClick.RemoveListener({this, &SettingsPopup::OnSoundClick});
    }
    PopupBase::OnDisable();
}

void SettingsPopup::OnVibrationClick() {
    if (vibrationService == nullptr) {
        return;
    }
    // The same negated read works in both directions: disabled true becomes false, and false
    // becomes true.
    vibrationService->SetIsVibrationDisabled(!vibrationService->IsVibrationDisabled());
    // Reads the value again from the service, so the visual shows what the service now reports and
    // not what was asked for.
    RefreshVibration();
}

void SettingsPopup::OnMusicClick() {
    if (soundsService == nullptr) {
        return;
    }
    soundsService->SetIsMusicEnabled(!soundsService->IsMusicEnabled());
    RefreshMusic();
}

void SettingsPopup::OnSoundClick() {
    if (soundsService == nullptr) {
        return;
    }
    soundsService->SetIsSoundEnabled(!soundsService->IsSoundEnabled());
    RefreshSound();
}

void SettingsPopup::RefreshVibration() {
    if (vibrationService != nullptr) {
        // The vibration service speaks of "disabled" where the sounds service speaks of "enabled",
        // so the value is negated here to light the "on" object.
        ShowSwitch(vibrationButtonOn, vibrationButtonOff, !vibrationService->IsVibrationDisabled());
    }
}

void SettingsPopup::RefreshMusic() {
    if (soundsService != nullptr) {
        ShowSwitch(musicButtonOn, musicButtonOff, soundsService->IsMusicEnabled());
    }
}

void SettingsPopup::RefreshSound() {
    if (soundsService != nullptr) {
        ShowSwitch(sfxButtonOn, sfxButtonOff, soundsService->IsSoundEnabled());
    }
}

} // namespace Brindle::Gui
