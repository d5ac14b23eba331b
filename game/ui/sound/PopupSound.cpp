/*
 * Plays one sound in Start and another in OnDestroy, both through the service stored by Awake.
 */
#include "game/ui/sound/PopupSound.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/services/ServicesHub.h"
#include "game/ui/sound/AudioKeys.h"

#include <string>

BRINDLE_COMPONENT(Brindle::Sounds::PopupSound);

namespace Brindle::Sounds {

void PopupSound::Awake() {
    soundsService = Gx::Services::ServicesHub::Instance().SoundsService();
}

void PopupSound::Start() {
    soundsService->Play(std::string(AudioKeys::Ui::UiPopupShow), {});
}

void PopupSound::OnDestroy() {
    // The shared pointer held by the component keeps the service alive until this call.
    soundsService->Play(std::string(AudioKeys::Ui::UiPopupHide), {});
}

} // namespace Brindle::Sounds
