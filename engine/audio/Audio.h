#pragma once
// The audio module: sounds that game objects play, mixed in software into SDL2's output or a null device.
//
// Main types:
//   AudioSource       a clip with every setting of a sound, and its play state (play, pause, resume, stop, mute,
//                     play time advancing by unscaled time × pitch)
//   AudioListener     where the ears are (distance attenuation and panning of placed sounds)
//   AudioMixerGroup   a shared output group with its volume (a data asset)
//   AudioOutput       the device (SDL2 or null) and the frame's mixing step
//
// Thread: the main thread only, for everything here (SDL's audio thread only reads SDL's own queue).

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
