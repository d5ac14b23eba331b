#pragma once
// VibrationService: the hub's vibration service (IVibrationService.h). Its constructor makes a scene object named
// "VibrationPlayer" with the VibrationPlayer component that plays the haptics and holds the rate limits; the
// stored switch "is_vibration_disabled" silences it (nothing plays, no time is recorded). Should that object go
// with its scene, the next call makes a new one (with fresh limits), so haptics never stop for the rest of the run.
//
// Thread: the main thread only.

#include "engine/core/Ref.h"
#include "game/services/IPrefsService.h"
#include "game/services/feedback/IVibrationService.h"
#include "game/services/feedback/VibrationPlayer.h"

#include <memory>

namespace Gx::Services {

class VibrationService final : public IVibrationService {
public:
    BRINDLE_OBJECT(VibrationService)

    explicit VibrationService(std::shared_ptr<IPrefsService> prefsService);

    bool IsVibrationDisabled() override;
    void SetIsVibrationDisabled(bool value) override;
    void PlayVibration(Platform::HapticType type) override;
    void SetVibrationDelay(Platform::HapticType type, float delay) override;
    void ResetVibrationDelay(Platform::HapticType type) override;

private:
    VibrationPlayer* Player();

    Engine::Ref<VibrationPlayer> player;
    std::shared_ptr<IPrefsService> prefsService;
};
BRINDLE_TYPE(VibrationService, "Gx.Services", "VibrationService", Bases<IVibrationService>);

} // namespace Gx::Services
