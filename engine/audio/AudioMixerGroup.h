#pragma once
// AudioMixerGroup: a named output group that sources send their sound to; its volume scales every source in it.
// A data asset ({"dataAsset": "AudioMixerGroup", "fields": {"volume": 0.5}}), so that content can share one.
//
// Thread: the main thread only.

#include "engine/assets/ScriptableObject.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

namespace Engine {

class AudioMixerGroup final : public ScriptableObject {
public:
    BRINDLE_OBJECT(AudioMixerGroup)

    // 0 .. 1 (values outside are clamped when mixing).
    float volume = 1.0F;

    BRINDLE_FIELDS(AudioMixerGroup, BRINDLE_FIELD(volume))
};
BRINDLE_TYPE(AudioMixerGroup, "Engine.Audio", "AudioMixerGroup", Bases<ScriptableObject>);

} // namespace Engine
