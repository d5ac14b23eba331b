#pragma once
// AudioSourceWrapper: one playing sound of the sound player (SoundManager.h): the component on the sound object
// template, made for each Play and destroyed when the sound ends. Its weak handle is what Play gives out.
//
// - Initialize(config, callback) copies every setting of the config onto `source`, keeps the sound's type and
//   its finish callback.
// - CustomUpdate marks the sound started once the source's play time has been seen above 0; IsDone is then true
//   for a non-looping sound whose play time is back at 0 (a sound that never starts, having no clip, is never done).
// - Pause/Mute(reason) add the reason (none for an empty one) and pause or mute the source in any case;
//   Unpause/Unmute(reason) remove every equal entry and resume or unmute only when no reason is left; an unmute
//   then follows the switch of the sound's type on Manager().
//
// Thread: the main thread only.

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/runtime/abstraction/IAudioSourceWrapper.h"
#include "framework/runtime/abstraction/ISoundManager.h"
#include "game/ui/sound/SoundConfig.h"
#include "game/ui/sound/SoundType.h"
#include "runtime/Reflection.h"

#include <string>
#include <vector>

namespace Modules::Sound {

class SoundManager;

class AudioSourceWrapper final : public Engine::Behaviour, public General::Abstraction::IAudioSourceWrapper {
public:
    BRINDLE_OBJECT(AudioSourceWrapper)
    using FinishCallback = General::Abstraction::ISoundManager::FinishCallback;

    void Initialize(const SoundConfig& config, FinishCallback callback);
    void CustomUpdate(float deltaTime);
    void Play();
    void Pause(const std::string& reason);
    void Unpause(const std::string& reason);
    void Mute(const std::string& reason);
    void Unmute(const std::string& reason);

    SoundType TypeOfSound() const noexcept { return typeOfSound; }
    const FinishCallback& FinishPlayCallback() const noexcept { return finishPlayCallback; }
    // The source still exists.
    bool IsValid() const noexcept { return static_cast<bool>(source); }
    bool IsDone() const;
    bool IsMuted() const;
    void SetIsMuted(bool value);
    const std::vector<std::string>& MutedReasons() const noexcept { return mutedReasons; }
    const std::vector<std::string>& PausedReasons() const noexcept { return pausedReasons; }

    // The player in charge: the one that started the sound, else the locator's, else the scene's single player.
    General::Abstraction::ISoundManager* Manager();
    void SetManager(SoundManager* manager) noexcept;

    Engine::Ref<Engine::AudioSource> source;

private:
    SoundType typeOfSound = SoundType::Common;
    FinishCallback finishPlayCallback;
    bool didStart = false;
    std::vector<std::string> mutedReasons;
    std::vector<std::string> pausedReasons;
    Engine::Ref<SoundManager> soundManager;

    BRINDLE_FIELDS(AudioSourceWrapper, BRINDLE_FIELD(source))
};
BRINDLE_TYPE(AudioSourceWrapper, "Modules.Sound", "AudioSourceWrapper",
             Bases<Engine::Behaviour, General::Abstraction::IAudioSourceWrapper>);

} // namespace Modules::Sound
