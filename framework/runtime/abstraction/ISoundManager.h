#pragma once
// ISoundManager: the sound player's contract: sounds by key, the sound and music switches, pausing and muting
// by reason. Nothing in this game registers one in the service locator, so its users take their fallbacks.
//
// Pausing and muting take a reason, so that several callers can hold a sound paused or muted independently.
//
// A sound's handle (Handle) is a weak engine handle: the sound's object is destroyed when it ends, and from then
// on its handle reads as none, so a caller that keeps one never reaches a dead sound.

#include "engine/core/Ref.h"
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
    // The handle of one playing sound; none for a key without a sound.
    using Handle = Engine::Ref<IAudioSourceWrapper>;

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

    virtual Handle Play(const std::string& key, FinishCallback callback) = 0;
    // Plays the sound at a point of the scene.
    virtual Handle Play(const std::string& key, const Engine::Vector3& position, FinishCallback callback) = 0;

    virtual void Pause(const Handle& wrapper, const std::string& reason) = 0;
    virtual void PauseAll(const std::string& reason) = 0;
    virtual void Unpause(const Handle& wrapper, const std::string& reason) = 0;
    virtual void UnpauseAll(const std::string& reason) = 0;
    virtual void Mute(const Handle& wrapper, const std::string& reason) = 0;
    virtual void MuteAll(const std::string& reason) = 0;
    virtual void Unmute(const Handle& wrapper, const std::string& reason) = 0;
    virtual void UnmuteAll(const std::string& reason) = 0;
    // Whether the sound was playing.
    virtual bool Stop(const Handle& wrapper) = 0;
    virtual void StopAll() = 0;
    virtual void SetMuted(const Handle& wrapper, bool isMuted, const std::string& reason) = 0;
    virtual void SetMutedAll(bool isMuted, const std::string& reason) = 0;
    virtual void ToggleSoundAvailability(bool isEnabled) = 0;
};
BRINDLE_TYPE(ISoundManager, "Modules.General.Abstraction", "ISoundManager", Interface);

} // namespace Modules::General::Abstraction
