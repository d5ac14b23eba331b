#pragma once
// UiSystem: the UI's part of the running loop, made when the first canvas is enabled. Its pass runs every frame
// in the render phase, before the cameras draw (after the late tweens and the immediate-mode GUI):
//   1. every root canvas is placed and scaled for the current screen (Canvas::UpdatePlacement);
//   2. the layouts whose inputs changed, or that were marked, are rebuilt (LayoutRebuilder.h);
//   3. every element's Transform is written from its RectTransform, and each CanvasRenderer learns its place in
//      the drawing order, its canvas, its masks and its groups' alpha; elements whose size changed are told.
// Headless, the same pass runs; only the cameras' drawing is skipped. With a window open and an overlay canvas
// enabled, the pass keeps a camera of its own ("UI Overlay Camera", drawn after every other camera) that draws
// the overlays.
//
// Internal to the UI module. Thread: the main thread only.

#include "engine/core/Ref.h"

#include <vector>

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

namespace Engine::Detail {

class UiSystem {
public:
    UiSystem() = default;
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The running loop's system, made on first use (Runtime::InvalidOperationError without a loop).
    static UiSystem& Current();
    static UiSystem* TryCurrent() noexcept;
    // The camera that draws the overlay canvases (nullptr while there is none).
    static Camera* OverlayCamera() noexcept;

    // The root canvases, bottom first: ascending sorting order, equal orders in the order they were enabled.
    static std::vector<Canvas*> SortedRoots();

    // The pass (see the header); the render phase calls it, tests and benchmarks may call it directly.
    void Update();

private:
    void KeepOverlayCamera(int overlayLayers);

    Ref<Camera> overlayCamera_;
};

} // namespace Engine::Detail
