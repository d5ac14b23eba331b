#pragma once
// The render module: what the scene draws and how it is seen.
//
// Scene-side components (plain data, no graphics device needed; the headless game and every test use them):
//   MeshFilter            the mesh a game object draws (shared mesh, per-object copy)
//   Renderer              the base of the drawing components: materials (shared, per-renderer copies), shadow
//                         flags, sorting, world bounds
//   MeshRenderer          draws its object's MeshFilter, sub-mesh i with material i
//   SkinnedMeshRenderer   a renderer holding its own (undeformed) mesh and bones
//   Camera                a view of the scene into a viewport, with its clear flags, culling mask, projection
//                         and world / screen / viewport conversions
//   Light                 the directional light (and point and spot lights as data)
//   Skybox                a camera's own sky material
//   RenderSettings        the ambient colour and the default sky
//
// Every component registers for templates in its .cpp file (BRINDLE_COMPONENT); content names the fields each
// header lists.
//
// Thread: the main thread only, for everything here.

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Skybox.h"
