#pragma once
// VibrationPlayer: the scene component that plays haptics for the vibration service, with two limits:
// - a global gate: after a haptic no other plays until 0.05 s of game time have passed (the re-arming is a
//   routine on scaled time, so with the time scale at 0 no second haptic plays until time runs again);
// - a gap per kind: a kind plays again only once its gap (SetVibrationTypeDelay, else MinVibrationDelay) of real
//   time has passed since it last played.
// A request inside either wait is dropped, not queued. Real time is the engine's time since start-up, read from
// the frame loop's monotonic clock, so a change of the wall clock (a time-zone change, the user setting the
// date back) can never hold haptics back for the size of the jump.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "platform/haptics/HapticPlayer.h"
#include "runtime/Reflection.h"

#include <map>

namespace Gx::Services {

class VibrationPlayer final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(VibrationPlayer)

    static constexpr float MinVibrationDelay = 0.05F;

    void PlayVibration(Platform::HapticType type);
    bool CanPlayVibrationType(Platform::HapticType type) const;
    void SetVibrationTypeDelay(Platform::HapticType type, float delay);
    void ResetVibrationTypeDelay(Platform::HapticType type);

private:
    Engine::Routine WaitMinDelay();

    std::map<Platform::HapticType, float> vibrationDelays;
    std::map<Platform::HapticType, double> lastVibrationTime;
    bool canPlayVibration = true;

    BRINDLE_FIELDS(VibrationPlayer)
};
BRINDLE_TYPE(VibrationPlayer, "", "VibrationPlayer", Bases<Engine::Behaviour>);

} // namespace Gx::Services
