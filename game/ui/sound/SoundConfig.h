#pragma once
// The sound module: the settings record of one sound (SoundConfig) and the switch a sound follows (SoundType).
//
// SoundConfig: a data asset ({"dataAsset": "Modules.Sound.SoundConfig", "fields": {...}}) with the clip of one
// sound key and the audio source settings the sound player copies onto the source that plays it. Fields left out of
// a file keep the defaults below; each field has a read-only accessor of the capitalised name (soundType's is
// TypeOfSound). Initialize(clip) replaces the clip.
//
// The content tool writes one record per sound key at Data/Sounds/<Group>/Data_Sounds_<Group>_<key> (groups
// Level, Music and Ui), its clip at Sounds/<Group>/Sounds_<Group>_<key>.
//
// Thread: the main thread only.

#include "engine/assets/AudioClip.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "framework/runtime/abstraction/ISoundConfig.h"
#include "game/ui/sound/SoundType.h"
#include "runtime/Reflection.h"

#include <memory>

namespace Modules::Sound {

class SoundConfig final : public Engine::ScriptableObject, public General::Abstraction::ISoundConfig {
public:
    BRINDLE_OBJECT(SoundConfig)

    void Initialize(std::shared_ptr<Engine::AudioClip> currentClip) override { clip = std::move(currentClip); }

    const std::shared_ptr<Engine::AudioClip>& Clip() const noexcept { return clip; }
    SoundType TypeOfSound() const noexcept { return soundType; }
    const std::shared_ptr<Engine::AudioMixerGroup>& OutputGroup() const noexcept { return outputGroup; }
    bool Loop() const noexcept { return loop; }
    int Priority() const noexcept { return priority; }
    float Volume() const noexcept { return volume; }
    float Pitch() const noexcept { return pitch; }
    float StereoPan() const noexcept { return stereoPan; }
    float SpatialBlend() const noexcept { return spatialBlend; }
    float DopplerLevel() const noexcept { return dopplerLevel; }
    int Spread() const noexcept { return spread; }
    Engine::AudioRolloffMode RolloffMode() const noexcept { return rolloffMode; }
    float MinDistance() const noexcept { return minDistance; }
    float MaxDistance() const noexcept { return maxDistance; }

    std::shared_ptr<Engine::AudioClip> clip;
    SoundType soundType = SoundType::Common;
    std::shared_ptr<Engine::AudioMixerGroup> outputGroup;
    bool loop = false;
    int priority = 128;
    float volume = 1.0F;
    float pitch = 1.0F;
    float stereoPan = 0.0F;
    // 1 is fully 3-D.
    float spatialBlend = 1.0F;
    float dopplerLevel = 1.0F;
    // Degrees.
    int spread = 0;
    Engine::AudioRolloffMode rolloffMode = Engine::AudioRolloffMode::Logarithmic;
    float minDistance = 1.0F;
    float maxDistance = 500.0F;

    BRINDLE_FIELDS(SoundConfig, BRINDLE_FIELD(clip), BRINDLE_FIELD(soundType), BRINDLE_FIELD(outputGroup),
                   BRINDLE_FIELD(loop), BRINDLE_FIELD(priority), BRINDLE_FIELD(volume), BRINDLE_FIELD(pitch),
                   BRINDLE_FIELD(stereoPan), BRINDLE_FIELD(spatialBlend), BRINDLE_FIELD(dopplerLevel),
                   BRINDLE_FIELD(spread), BRINDLE_FIELD(rolloffMode), BRINDLE_FIELD(minDistance),
                   BRINDLE_FIELD(maxDistance))
};
BRINDLE_TYPE(SoundConfig, "Modules.Sound", "SoundConfig",
             Bases<Engine::ScriptableObject, General::Abstraction::ISoundConfig>);

} // namespace Modules::Sound
