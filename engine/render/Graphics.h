#pragma once
// Graphics: the render phase of the frame and the immediate drawing calls.
//
// RegisterHooks adds the render phase's work to a loop: when a window is open, every enabled camera draws, in
// ascending depth (equal depths in the order they were enabled), into its viewport; then the immediate-mode GUI
// pass's draw lists are drawn over the scene (SetOverlay); then pending screenshots are written (ScreenCapture);
// then the frame is shown. Without a window the phase does nothing, so the headless game and every test without
// a display run as before.
//
// One camera's pass: it clears as its clear flags say (Skybox: the sky material of its Skybox component, else
// RenderSettings::skybox(), else the background colour), then draws every drawn renderer on a layer of its
// culling mask whose material's shader draws (not "Unlit/Shader+SkipRender"): first the opaque queues (below 2500)
// front to back, then the transparent ones back to front (by sorting layer and order first), each queue in turn.
// Triangles made each frame (sprites, lines, trails, particles, text) and meshes of up to kBatchVertices vertices
// are put into world space and drawn together while the material and texture stay the same, so many small
// objects cost few draw calls.
//
// SetPass and DrawMeshNow draw at once, with the camera being drawn (or Camera::main() outside the render
// phase): the scene-object helpers' immediate drawing of a hierarchy uses them.
//
// Thread: the main thread only.

#include "engine/assets/Material.h"
#include "engine/assets/Mesh.h"
#include "engine/core/math/Color32.h"
#include "engine/core/math/Matrix4x4.h"

#include <functional>
#include <vector>

namespace Engine {

class Camera;
class Loop;

class Graphics {
public:
    static constexpr int kBatchVertices = 300;

    // Once per loop; the hooks go away with the loop.
    static void RegisterHooks(Loop& loop);
    // Draws every camera now (the render phase's first step; tests and benchmarks call it directly).
    static void RenderCameras();
    // Draws one camera now.
    static void RenderCamera(Camera& camera);
    // Shows the drawn frame.
    static void Present();

    // Drawn over the cameras in the render phase (the immediate-mode GUI pass sets it); empty for none.
    static void SetOverlay(std::function<void()> overlay);

    // Makes the material's pass current for DrawMeshNow; false when it draws nothing (a skip-render shader, no
    // window, a pass other than 0).
    static bool SetPass(const Material& material, int pass);
    // Draws sub-mesh `subMesh` of the mesh at once with the pass set by SetPass.
    static void DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, int subMesh);

    // The drawn frame's pixels, bottom row first (empty without a window).
    static std::vector<Color32> ReadPixels(int& width, int& height);
    // Draw calls of the last RenderCameras (the benchmark's measure of batching).
    static int lastDrawCalls() noexcept;
};

} // namespace Engine
