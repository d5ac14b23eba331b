/*
 * Turns a pointer press and click on the object into a click sound and a haptic. OnPointerDown
 * stores its verdict in pressTaken and OnPointerClick reads it, so the press has to arrive before
 * its click.
 */
#include "game/ui/sound/ButtonSound.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/services/ServicesHub.h"
#include "game/ui/sound/AudioKeys.h"

#include <string>

BRINDLE_COMPONENT(Brindle::Sounds::ButtonSound);

namespace Brindle::Sounds {

void ButtonSound::Awake() {
    const Gx::Services::ServicesHub& hub = Gx::Services::ServicesHub::Instance();
    soundsService = hub.SoundsService();
    vibrationService = hub.VibrationService();
    button = Engine::Ref<Engine::Button>(GetComponent<Engine::Button>());
}

void ButtonSound::OnPointerDown(Engine::PointerEventData& /*eventData*/) {
    const Engine::Button* target = button.Get();
    // With no button on the object the press counts as taken, so a plain clickable object still
    // gets its cues.
    pressTaken = target == nullptr || (target->isActiveAndEnabled() && target->IsInteractable());
}

void ButtonSound::OnPointerClick(Engine::PointerEventData& /*eventData*/) {
    if (!pressTaken) {
        return;
    }
    // Sound and haptic are decided apart: click type None with LightImpact vibrates silently.
    if (clickType != SoundButtonClickType::None && soundsService != nullptr) {
        soundsService->Play(std::string(AudioKeys::Ui::UiButtonClick), {});
    }
    // The configured kind plays: a button set to a stronger or another kind of haptic gets that one.
    if (haptic != Platform::HapticType::None && vibrationService != nullptr) {
        vibrationService->PlayVibration(haptic);
    }
}

} // namespace Brindle::Sounds
