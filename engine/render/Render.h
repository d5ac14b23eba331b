#pragma once
// The render module: what the scene draws and how it is seen.
//
// Scene-side components (no graphics device needed; the headless game and every test use them):
//   MeshFilter            the mesh a game object draws (shared mesh, per-object copy)
//   Renderer              the base of the drawing components: materials (shared, per-renderer copies), shadow
//                         flags, sorting, world bounds
//   MeshRenderer          draws its object's MeshFilter, sub-mesh i with material i
//   SkinnedMeshRenderer   a renderer holding its own (undeformed) mesh and bones
//   SpriteRenderer        a sprite as a quad, batched with others of its material and texture
//   LineRenderer          a camera-facing line strip with widths and a colour gradient
//   TrailRenderer         a ribbon behind a moving object
//   ParticleSystem        camera-facing particles (engine/particles/Particles.h), drawn by this module's pass
//   Camera                a view of the scene into a viewport, with its clear flags, culling mask, projection
//                         and world / screen / viewport conversions
//   Light                 the directional light (and point and spot lights as data)
//   Skybox                a camera's own sky material
//   RenderSettings        the ambient colour and the default sky
//
// The frame's drawing (a window is needed; without one these do nothing):
//   Window                the SDL2 window and its OpenGL 3.3 context
//   Shader                the engine's shaders by name, and the global shader values
//   Graphics              the render phase (cameras by depth, queues, batching), immediate drawing, read-back
//   ScreenCapture         the drawn frame as a PNG file
//   RenderGeometry        triangles a renderer makes each frame
//
// Every component registers for templates in its .cpp file (BRINDLE_COMPONENT); content names the fields each
// header lists.
//
// Thread: the main thread only, for everything here.

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderGeometry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Skybox.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/Window.h"
