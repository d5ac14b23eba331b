/*
 * Turns each click of a button into one haptic. Awake looks up the service and the button that the
 * other methods share, and the click listener is held only between OnEnable and OnDisable.
 */
#include "game/ui/buttons/ButtonVibration.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/services/ServicesHub.h"

BRINDLE_COMPONENT(ButtonVibration);

void ButtonVibration::Awake() {
    vibrations = Gx::Services::ServicesHub::Instance().VibrationService();
    button = Engine::Ref<Engine::Button>(gameObject()->GetComponentInChildren<Engine::Button>(true));
}

void ButtonVibration::OnEnable() {
    if (Engine::Button* target = button.Get()) {
        target->onClick.AddListener({this, &ButtonVibration::OnClick});
    }
}

void ButtonVibration::OnDisable() {
    if (Engine::Button* target = button.Get()) {
        // Names the same object and method as OnEnable did, so that it matches the listener added
        // there.
        target->onClick.RemoveListener({this, &ButtonVibration::OnClick});
    }
}

void ButtonVibration::OnClick() {
    if (vibrations != nullptr) {
        vibrations->PlayVibration(hapticType);
    }
}
