#pragma once
// ISoundManager: the sound player's contract: sounds by key, the sound and music switches, pausing and muting
// by reason. Nothing in this game registers one in the service locator, so its users take their fallbacks.
//
// Pausing and muting take a reason, so that several callers can hold a sound paused or muted independently.

#include "engine/core/math/Vector3.h"
#include "framework/runtime/abstraction/IAudioSourceWrapper.h"
#include "framework/runtime/abstraction/ISoundConfig.h"
#include "runtime/Delegate.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>

namespace Modules::General::Abstraction {

class ISoundManager : public virtual Runtime::Object {
public:
    // Called when a sound has finished playing.
    using FinishCallback = Runtime::Delegate<void()>;

    virtual bool IsSoundEnabled() const = 0;
    virtual void SetIsSoundEnabled(bool value) = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual void SetIsMusicEnabled(bool value) = 0;
    virtual void SetIsMutedGlobally(bool value) = 0;

    // `limiter` bounds how many copies of the sound may play at once.
    virtual void AddSound(const std::string& key, std::shared_ptr<ISoundConfig> config, bool replaceIfExists,
                          int limiter) = 0;
    virtual void AddSound(const std::string& key, std::shared_ptr<Engine::AudioClip> clip, bool replaceIfExists,
                          int limiter) = 0;
    virtual bool ContainsSound(const std::string& key) const = 0;

    virtual std::shared_ptr<IAudioSourceWrapper> Play(const std::string& key, FinishCallback callback) = 0;
    // Plays the sound at a point of the scene.
    virtual std::shared_ptr<IAudioSourceWrapper> Play(const std::string& key, const Engine::Vector3& position,
                                                      FinishCallback callback) = 0;

    virtual void Pause(const std::shared_ptr<IAudioSourceWrapper>& wrapper, const std::string& reason) = 0;
    virtual void PauseAll(const std::string& reason) = 0;
    virtual void Unpause(const std::shared_ptr<IAudioSourceWrapper>& wrapper, const std::string& reason) = 0;
    virtual void UnpauseAll(const std::string& reason) = 0;
    virtual void Mute(const std::shared_ptr<IAudioSourceWrapper>& wrapper, const std::string& reason) = 0;
    virtual void MuteAll(const std::string& reason) = 0;
    virtual void Unmute(const std::shared_ptr<IAudioSourceWrapper>& wrapper, const std::string& reason) = 0;
    virtual void UnmuteAll(const std::string& reason) = 0;
    // Whether the sound was playing.
    virtual bool Stop(const std::shared_ptr<IAudioSourceWrapper>& wrapper) = 0;
    virtual void StopAll() = 0;
    virtual void SetMuted(const std::shared_ptr<IAudioSourceWrapper>& wrapper, bool isMuted,
                          const std::string& reason) = 0;
    virtual void SetMutedAll(bool isMuted, const std::string& reason) = 0;
    virtual void ToggleSoundAvailability(bool isEnabled) = 0;
};
BRINDLE_TYPE(ISoundManager, "Modules.General.Abstraction", "ISoundManager", Interface);

} // namespace Modules::General::Abstraction
