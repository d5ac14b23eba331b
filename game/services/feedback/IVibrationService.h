#pragma once
// IVibrationService: the stored haptics-off switch and the haptics of the game (see ISoundsService.h for the pair
// and VibrationService.h for the rate limits).
//
// Thread: the main thread only.

#include "platform/haptics/HapticPlayer.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

namespace Gx::Services {

class IVibrationService : public virtual Runtime::Object {
public:
    virtual bool IsVibrationDisabled() = 0;
    // Stores the switch; nothing else.
    virtual void SetIsVibrationDisabled(bool value) = 0;
    // Plays the kind unless haptics are switched off or a rate limit holds it back (a held-back haptic is dropped).
    virtual void PlayVibration(Platform::HapticType type) = 0;
    // The kind's own minimum gap in real seconds, in place of the default.
    virtual void SetVibrationDelay(Platform::HapticType type, float delay) = 0;
    virtual void ResetVibrationDelay(Platform::HapticType type) = 0;
};
BRINDLE_TYPE(IVibrationService, "Gx.Services", "IVibrationService", Interface);

} // namespace Gx::Services
