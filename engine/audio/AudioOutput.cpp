/*
 * Mixes the playing sources into one stereo buffer per step and hands it to SDL's queue and, if
 * wanted, to a recording. The static methods share one state: the device, the buffer and the
 * carried fraction. Update sizes the buffer, takes the listener's pose, mixes each playing source
 * before advancing it, and last records and queues the sum. Without a device the same steps run
 * and only the queuing is left out.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/files/AtomicFile.h"
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace Engine {

namespace {

struct State {
    SDL_AudioDeviceID device = 0;
    std::vector<float> mix;
    // Samples of the frames so far not yet mixed (the fraction a frame's length leaves over).
    double carry = 0.0;
    bool recording = false;
    std::vector<float> recorded;
};

State& Current() {
    static State state;
    return state;
}

// Adds `frames` output frames of the source into mix, from its current time on.
void MixSource(const AudioSource& source, const ListenerPose* listener, std::vector<float>& mix, int frames) {
    const AudioClip& clip = *source.clip();
    float left = 0.0F;
    float right = 0.0F;
    source.Gains(listener, left, right);
    if (left == 0.0F && right == 0.0F) {
        return;
    }
    const int channels = clip.channels();
    const auto& data = clip.data();
    const int count = clip.samples();
    // Clip samples to move per output frame: a 24000 Hz clip at pitch 1 steps 0.5, so every second
    // frame falls midway between two samples. A negative pitch steps backwards.
    const double step =
        static_cast<double>(source.pitch()) * clip.frequency() / static_cast<double>(AudioOutput::kSampleRate);
    double position = static_cast<double>(source.time()) * clip.frequency();
    for (int frame = 0; frame < frames; ++frame, position += step) {
        double at = position;
        if (source.loop() && count > 0) {
            // fmod keeps the sign, so a reversed loop needs the length added: with 100 samples, -3
            // becomes 97.
            at = std::fmod(at, static_cast<double>(count));
            if (at < 0.0) {
                at += count;
            }
        }
        if (at < 0.0 || at >= count) {
            break;
        }
        const auto index = static_cast<int>(at);
        // The neighbour to blend towards: a loop joins its last sample to its first, while a
        // one-shot holds its last sample and stays inside the data.
        const auto next = source.loop() ? (index + 1) % count : std::min(index + 1, count - 1);
        const auto fraction = static_cast<float>(at - index);
        const auto sample = [&](int channel) {
            const std::size_t stride = static_cast<std::size_t>(channels);
            const float a = data[static_cast<std::size_t>(index) * stride + static_cast<std::size_t>(channel)];
            const float b = data[static_cast<std::size_t>(next) * stride + static_cast<std::size_t>(channel)];
            return a + (b - a) * fraction;
        };
        // Mono feeds both sides; of a clip with more than two channels, just the first two are
        // heard.
        const float l = sample(0);
        const float r = channels > 1 ? sample(1) : l;
        mix[static_cast<std::size_t>(frame) * 2] += l * left;
        mix[static_cast<std::size_t>(frame) * 2 + 1] += r * right;
    }
}

} // namespace

bool AudioOutput::Open(Device device) {
    Close();
    if (device == Device::Null) {
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("No sound output (") + SDL_GetError() + "): sound plays on the null device.");
        return false;
    }
    // No callback is set, which is what lets SDL_QueueAudio feed the device.
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    // Allowing no changes (the last 0) makes SDL convert for the hardware, so the mix can stay
    // float stereo at kSampleRate.
    Current().device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (Current().device == 0) {
        Debug::LogWarning(std::string("No sound output (") + SDL_GetError() + "): sound plays on the null device.");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(Current().device, 0);
    return true;
}

void AudioOutput::Close() {
    State& state = Current();
    if (state.device != 0) {
        SDL_CloseAudioDevice(state.device);
        state.device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // The left-over fraction belongs to the old stream; the last mix and any recording are kept.
    state.carry = 0.0;
}

bool AudioOutput::isSystemDevice() noexcept {
    return Current().device != 0;
}

void AudioOutput::RegisterHooks(Loop& loop) {
    loop.AddHook(
        FramePhase::Input, "AudioOutput.Update", [] { Update(Time::unscaledDeltaTime()); }, Input::kUpdateOrder + 1);
}

void AudioOutput::Update(double seconds) {
    State& state = Current();
    // Carrying the fraction keeps the sound in step with the clock: steps of 0.01001 s are 480.48
    // frames, giving 480, 480, then 481. Truncating alone would lose about half a frame each time.
    const double exact = std::max(0.0, seconds) * kSampleRate + state.carry;
    const int frames = static_cast<int>(exact);
    state.carry = exact - frames;
    state.mix.assign(static_cast<std::size_t>(frames) * 2, 0.0F);

    ListenerPose pose;
    const ListenerPose* listener = nullptr;
    if (const AudioListener* ears = AudioListener::Current()) {
        pose.position = ears->transform()->position();
        pose.right = ears->transform()->right();
        listener = &pose;
    }
    // A copy: advancing never enables or disables a source, but the list must not move under the walk.
    const std::vector<AudioSource*> sources = AudioSource::Enabled();
    for (AudioSource* source : sources) {
        if (!source->isPlaying()) {
            continue;
        }
        // Mixing reads the time at which this stretch begins, so Advance has to come after it;
        // Advance may also stop the source and put its time back to 0.
        MixSource(*source, listener, state.mix, frames);
        source->Advance(seconds);
    }
    // Recording comes before the queue check, so a stretch the device drops is still kept.
    if (state.recording) {
        state.recorded.reserve(state.recorded.size() + state.mix.size());
        for (const float sample : state.mix) {
            state.recorded.push_back(std::clamp(sample, -1.0F, 1.0F));
        }
    }
    if (state.device != 0 && frames > 0) {
        const Uint32 queued = SDL_GetQueuedAudioSize(state.device);
        // In bytes: 0.12 s of stereo floats is about 46,080. It is compared before queuing, so a
        // step is taken whole or dropped whole.
        const auto limit = static_cast<Uint32>(kMaxLatencySeconds * kSampleRate * 2 * sizeof(float));
        if (queued < limit) {
            for (float& sample : state.mix) {
                // Clamps the buffer itself, so lastMix() shows clamped values after a queued step
                // but can pass 1 otherwise, when loud sources add up.
                sample = std::clamp(sample, -1.0F, 1.0F);
            }
            SDL_QueueAudio(state.device, state.mix.data(), static_cast<Uint32>(state.mix.size() * sizeof(float)));
        }
    }
}

const std::vector<float>& AudioOutput::lastMix() noexcept {
    return Current().mix;
}

void AudioOutput::StartRecording() {
    State& state = Current();
    state.recorded.clear();
    state.recording = true;
}

void AudioOutput::StopRecording() noexcept {
    Current().recording = false;
}

bool AudioOutput::isRecording() noexcept {
    return Current().recording;
}

const std::vector<float>& AudioOutput::recording() noexcept {
    return Current().recorded;
}

void AudioOutput::WriteWav(const std::string& path, const std::vector<float>& interleavedStereo) {
    constexpr std::uint16_t kChannels = 2;
    constexpr std::uint16_t kBits = 16;
    const auto dataBytes = static_cast<std::uint32_t>(interleavedStereo.size() * sizeof(std::int16_t));
    std::vector<std::uint8_t> bytes;
    // 44 is the header: 12 bytes of RIFF, 24 of the format chunk, 8 before the samples.
    bytes.reserve(44 + dataBytes);
    const auto text = [&bytes](const char* four) { bytes.insert(bytes.end(), four, four + 4); };
    const auto le = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFFU));
        }
    };
    text("RIFF");
    le(36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    le(16, 4);
    le(1, 2); // PCM
    le(kChannels, 2);
    le(kSampleRate, 4);
    le(kSampleRate * kChannels * kBits / 8, 4);
    le(kChannels * kBits / 8, 2);
    le(kBits, 2);
    text("data");
    le(dataBytes, 4);
    for (const float sample : interleavedStereo) {
        // Scaling by 32767 keeps both ends in range: 1 becomes 32767, -1 becomes -32767 and 0.5
        // becomes 16384.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767.0F));
        le(static_cast<std::uint16_t>(value), 2);
    }
    AtomicFile::Write(path, bytes);
}

} // namespace Engine
