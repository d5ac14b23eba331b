#pragma once
// AudioOutput: where the mixed sound goes, and the frame's audio step.
//
// Each frame (the Input phase, after the input update, so that the frame's code reads this frame's play times)
// every playing source is mixed in software for the frame's unscaled time: read from its clip at its pitch
// (linear interpolation between samples), scaled by its gains (AudioSource::Gains) and summed into a stereo buffer
// at kSampleRate, then its time advances (AudioSource::Advance). The buffer goes to SDL2's audio device when one
// is open, queued with at most kMaxLatencySeconds of sound waiting (beyond that the frame's sound is dropped so
// the delay never grows), or to the null device, which discards it: the headless game, CI and the tests run the
// very same timing without a sound card.
//
// Open(Device::System) tries SDL2's default output and falls back to the null device (with a warning);
// Open(Device::Null) never touches SDL. lastMix() is the last frame's mixed buffer, interleaved left and right.
//
// Recording: between StartRecording and StopRecording every frame's mix (clamped to -1 .. 1, as the device gets
// it) is appended to recording(), whichever device is open, so a headless run can keep what it would have sounded
// like. WriteWav writes such samples as a 16-bit stereo PCM WAV file at kSampleRate, whole or not at all
// (AtomicFile); Runtime::IoError when it cannot.
//
// Thread: the main thread only; SDL's own thread only reads the queue SDL keeps.

#include "engine/core/Loop.h"

#include <string>
#include <vector>

namespace Engine {

class AudioOutput {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr double kMaxLatencySeconds = 0.12;

    enum class Device { Null, System };

    // Opens the device (closing one that is open) and answers whether it is the system's.
    static bool Open(Device device);
    static void Close();
    static bool isSystemDevice() noexcept;

    // Adds the frame's audio step to the loop (once per loop; the hook goes away with the loop).
    static void RegisterHooks(Loop& loop);
    // One step of `seconds` (the hook passes the frame's unscaled delta time).
    static void Update(double seconds);

    static const std::vector<float>& lastMix() noexcept;

    // Starts a new recording (dropping the one before) / stops appending to it.
    static void StartRecording();
    static void StopRecording() noexcept;
    static bool isRecording() noexcept;
    // Everything mixed while recording, interleaved left and right.
    static const std::vector<float>& recording() noexcept;
    static void WriteWav(const std::string& path, const std::vector<float>& interleavedStereo);
};

} // namespace Engine
