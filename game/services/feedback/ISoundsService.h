#pragma once
// The sounds and vibration services (namespace Gx::Services): what stands between the game and its sound and
// haptic output.
//
// ISoundsService (SoundsServiceImpl.h): the stored music and sound switches ("music_enabled", "sound_enabled",
// both true on a fresh install) and every sound request, forwarded to the scene's single sound player.
// IVibrationService (VibrationService.h): the stored haptics-off switch ("is_vibration_disabled", false on a
// fresh install) and haptics played through a VibrationPlayer with its rate limits.
// SoundPlayerAccess.h: how this room reaches the sound player, which lives in the presentation room above it.
//
// Thread: the main thread only.

#include "framework/runtime/abstraction/ISoundManager.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <string>

namespace Gx::Services {

class ISoundsService : public virtual Runtime::Object {
public:
    using Handle = Modules::General::Abstraction::ISoundManager::Handle;
    using FinishCallback = Modules::General::Abstraction::ISoundManager::FinishCallback;

    virtual bool IsMusicEnabled() = 0;
    // Stores the switch, then pushes both stored switches to the sound player.
    virtual void SetIsMusicEnabled(bool value) = 0;
    virtual bool IsSoundEnabled() = 0;
    // Stores the switch, then pushes both stored switches to the sound player.
    virtual void SetIsSoundEnabled(bool value) = 0;
    // The player's handle of the new sound; none for a key the player does not know.
    virtual Handle Play(const std::string& key, FinishCallback finishPlayCallback) = 0;
    virtual void Pause(const Handle& handle) = 0;
    virtual void Unpause(const Handle& handle) = 0;
    virtual void Stop(const Handle& handle) = 0;
    // Mutes the music in the player without touching the stored switch; UnpauseMusic goes back to the switch.
    virtual void PauseMusic() = 0;
    virtual void UnpauseMusic() = 0;
    virtual void MuteAll(const std::string& reason) = 0;
    virtual void UnmuteAll(const std::string& reason) = 0;
};
BRINDLE_TYPE(ISoundsService, "Gx.Services", "ISoundsService", Interface);

} // namespace Gx::Services
