#include "game/services/feedback/VibrationService.h"

#include "engine/core/GameObject.h"
#include "game/services/PrefsKeys.h"

#include <utility>

namespace Gx::Services {

VibrationService::VibrationService(std::shared_ptr<IPrefsService> prefsService)
    : player(Engine::GameObject::Create("VibrationPlayer")->AddComponent<VibrationPlayer>()),
      prefsService(std::move(prefsService)) {}

bool VibrationService::IsVibrationDisabled() {
    return prefsService->GetBool(Gx::Constants::PrefsKeys::IsVibrationDisabled, false);
}

void VibrationService::SetIsVibrationDisabled(bool value) {
    prefsService->SetBool(Gx::Constants::PrefsKeys::IsVibrationDisabled, value);
}

void VibrationService::PlayVibration(Platform::HapticType type) {
    if (IsVibrationDisabled()) {
        return;
    }
    if (VibrationPlayer* vibrations = player.Get()) {
        vibrations->PlayVibration(type);
    }
}

void VibrationService::SetVibrationDelay(Platform::HapticType type, float delay) {
    if (VibrationPlayer* vibrations = player.Get()) {
        vibrations->SetVibrationTypeDelay(type, delay);
    }
}

void VibrationService::ResetVibrationDelay(Platform::HapticType type) {
    if (VibrationPlayer* vibrations = player.Get()) {
        vibrations->ResetVibrationTypeDelay(type);
    }
}

} // namespace Gx::Services
