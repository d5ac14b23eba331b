/*
 * Forwards haptic requests to a player component on a scene object and keeps the on/off switch in
 * the preferences store. PlayVibration consults the switch before it touches the player; the delay
 * calls go straight to the player, so limits can be changed while haptics are switched off.
 */
#include "game/services/feedback/VibrationService.h"

#include "engine/core/GameObject.h"
#include "game/services/PrefsKeys.h"

#include <utility>

namespace Gx::Services {

namespace {

VibrationPlayer* MakePlayer() {
    return Engine::GameObject::Create("VibrationPlayer")->AddComponent<VibrationPlayer>();
}

} // namespace

VibrationService::VibrationService(std::shared_ptr<IPrefsService> prefsService)
    : player(MakePlayer()), prefsService(std::move(prefsService)) {}

VibrationPlayer* VibrationService::Player() {
    // The reference tests false once the component is gone, so the methods come through here
    // instead of using the field directly.
    if (!player) {
        player = MakePlayer();
    }
    return player.Get();
}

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
    Player()->PlayVibration(type);
}

void VibrationService::SetVibrationDelay(Platform::HapticType type, float delay) {
    Player()->SetVibrationTypeDelay(type, delay);
}

void VibrationService::ResetVibrationDelay(Platform::HapticType type) {
    Player()->ResetVibrationTypeDelay(type);
}

} // namespace Gx::Services
