/*
 * Plays a haptic only if both the shared gate and the kind's own gap allow it, then closes the
 * gate, starts the routine that reopens it and stamps the kind's time. Refused requests change
 * nothing, so they do not lengthen a wait.
 */
#include "game/services/feedback/VibrationPlayer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"

BRINDLE_COMPONENT(Gx::Services::VibrationPlayer);

namespace Gx::Services {

void VibrationPlayer::PlayVibration(Platform::HapticType type) {
    if (!canPlayVibration || !CanPlayVibrationType(type)) {
        return;
    }
    Platform::HapticPlayer::Play(type);
    canPlayVibration = false;
    StartCoroutine(WaitMinDelay());
    lastVibrationTime[type] = Engine::Time::realtimeSinceStartupAsDouble();
}

bool VibrationPlayer::CanPlayVibrationType(Platform::HapticType type) const {
    const auto last = lastVibrationTime.find(type);
    if (last == lastVibrationTime.end()) {
        // A kind that has not played yet has no stamp and no gap to wait out.
        return true;
    }
    const auto delay = vibrationDelays.find(type);
    // With a delay of 0.2 and a last play at 10.0, a request at 10.1 is refused and one at 10.3
    // passes.
    const double gap = delay != vibrationDelays.end() ? delay->second : MinVibrationDelay;
    return Engine::Time::realtimeSinceStartupAsDouble() - last->second >= gap;
}

void VibrationPlayer::SetVibrationTypeDelay(Platform::HapticType type, float delay) {
    vibrationDelays[type] = delay;
}

void VibrationPlayer::ResetVibrationTypeDelay(Platform::HapticType type) {
    // Only the custom gap goes; the last play time stays, so the default gap still counts from it.
    vibrationDelays.erase(type);
}

Engine::Routine VibrationPlayer::WaitMinDelay() {
    co_yield Engine::WaitForSeconds(MinVibrationDelay);
    canPlayVibration = true;
}

} // namespace Gx::Services
