#pragma once
// The particles module: effects of many small camera-facing quads.
//
// Main type:
//   ParticleSystem   emission rate, bursts, lifetime, speed, size and colour over life, gravity, local or world
//                    simulation space; play, stop, pause and clear (with the systems below it). It is a Renderer:
//                    the render module's camera pass draws it, batched with other geometry of its material.
//
// Thread: the main thread only.

#include "engine/particles/ParticleSystem.h"
