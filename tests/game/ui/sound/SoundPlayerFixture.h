#pragma once
// The scene's sound player on the null audio device: a SoundManager whose sounds are built from a template of an
// audio source and its wrapper, with the singletons emptied around each case. Add gives it a config of a silent
// clip; Muted tells whether a playing sound's source is muted.

#include "engine/assets/AudioClip.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioOutput.h"
#include "framework/runtime/SingletonRegistry.h"
#include "game/ui/sound/SoundManager.h"
#include "tests/engine/core/EngineFixture.h"

#include <memory>
#include <string>

namespace Brindle::Testing {

class SoundPlayerFixture : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InternalSingleton::SingletonRegistryBase::ResetAll();
        Engine::AudioOutput::Open(Engine::AudioOutput::Device::Null);
        Engine::AudioOutput::RegisterHooks(*loop);
    }
    void TearDown() override {
        Engine::AudioOutput::Close();
        EngineTest::TearDown();
        InternalSingleton::SingletonRegistryBase::ResetAll();
    }

    // The sound player, as the game's scene holds it.
    void MakePlayer() {
        player = Make("SoundManager")->AddComponent<Modules::Sound::SoundManager>();
        player->audioSourceWrapperTemplate = Engine::Template::Parse(R"({"template": {"name": "Sound",
            "components": [{"type": "Engine.AudioSource"},
                           {"type": "Modules.Sound.AudioSourceWrapper", "fields": {"source": {"ref": "",
                            "component": "Engine.AudioSource"}}}]}})",
                                                                     "Sound");
    }

    // A config of `seconds` of silence at 48 kHz under the key.
    void Add(const std::string& key, Modules::Sound::SoundType type, bool loop, float seconds, float pitch = 1.0F) {
        auto config = std::make_shared<Modules::Sound::SoundConfig>();
        config->clip = Engine::AudioClip::Create(key, static_cast<int>(seconds * 48000), 1, 48000);
        config->soundType = type;
        config->loop = loop;
        config->pitch = pitch;
        player->soundConfigs[key] = config;
    }

    static Modules::Sound::AudioSourceWrapper* Of(const Modules::Sound::SoundManager::Handle& handle) {
        return dynamic_cast<Modules::Sound::AudioSourceWrapper*>(handle.Get());
    }
    static bool Muted(const Modules::Sound::SoundManager::Handle& handle) { return Of(handle)->source->mute(); }

    Modules::Sound::SoundManager* player = nullptr;
};

} // namespace Brindle::Testing
