#pragma once
// UiSystem: the UI's part of the running loop, made when the first canvas is enabled. Its pass runs every frame
// in the render phase, before the cameras draw (after the late tweens and the immediate-mode GUI):
//   1. every root canvas is placed and scaled for the current screen (Canvas::UpdatePlacement);
//   2. the layouts whose inputs changed, or that were marked, are rebuilt (LayoutRebuilder.h);
//   3. every element's Transform is written from its RectTransform, and each CanvasRenderer learns its place in
//      the drawing order, its canvas, its masks and its groups' alpha; elements whose size changed are told.
// Each root canvas's tree is kept as the pass last found it (CanvasCache.h): a tree confirmed unchanged at its
// root's tree version (Transform.h) costs a look at that version and at the few settings of its canvases, canvas
// groups, masks and texts; otherwise its elements are compared with what was kept: where only places, sizes or
// layout inputs changed, the layouts those touch are checked and the changed elements and their subtrees are
// brought up to date; any other change walks the tree again. The pointer test uses a kept tree that is still
// current. The renderers' findings (step 3) hold under a drawing epoch: a pass that walked no tree and found no
// renderer's sorting changed (Renderer::sortingVersion) keeps the epoch and touches no renderer.
// Headless, the same pass runs; only the cameras' drawing is skipped. With a window open and an overlay canvas
// enabled, the pass keeps a camera of its own ("UI Overlay Camera", drawn after every other camera) that draws
// the overlays.
//
// Internal to the UI module. Thread: the main thread only.

#include "engine/core/Ref.h"
#include "engine/core/math/Rect.h"
#include "engine/ui/detail/CanvasCache.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine {
class Camera;
class Canvas;
class CanvasRenderer;
class Renderer;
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
    // Whether findings given under the epoch hold now: the running loop's pass ran in this frame and kept it.
    static bool Draws(std::uint64_t epoch) noexcept;

    // The root canvases, bottom first: ascending sorting order, equal orders in the order they were enabled.
    static std::vector<Canvas*> SortedRoots();

    // The pass (see the header); the render phase calls it, tests and benchmarks may call it directly.
    void Update();

    // The kept tree of a root canvas as the last pass left it (nullptr when the pass has not seen the canvas).
    static const CanvasCache* CacheOf(const Canvas& root) noexcept;

private:
    // An element's part of the drawing, as the walk found it.
    struct Entry {
        CanvasRenderer* renderer;
        // A particle system drawn among the elements (UiParticles), when renderer is null.
        Renderer* particles;
        Canvas* root;
        int sortingLayer;
        int sortingOrder;
        std::uint64_t sequence;
        float alpha;
        std::optional<Rect> clip;
        bool hidden;
    };
    // What the pass keeps of one root canvas.
    struct Kept {
        std::uint64_t enableSequence = 0;
        // The mode in force at the walk: a camera canvas whose camera stops drawing becomes an overlay.
        int renderMode = -1;
        CanvasCache cache;
        std::vector<Entry> entries;
        int overlayLayers = 0;
    };

    // Walks the canvas's tree again: its layouts, its elements' places, its drawing entries and its kept tree.
    void Walk(Canvas& root, Kept& kept, std::vector<Ref<RectTransform>>& sized);
    // Brings the soft changes' elements and what they touch up to date; false when the tree must be walked again.
    bool Refresh(Canvas& root, Kept& kept, const std::vector<int>& soft, std::vector<Ref<RectTransform>>& sized);
    void KeepOverlayCamera(int overlayLayers);

    Ref<Camera> overlayCamera_;
    std::unordered_map<const Canvas*, std::unique_ptr<Kept>> kept_;
    // The roots and the drawing order given at the last pass.
    std::vector<Canvas*> lastRoots_;
    std::vector<Entry> order_;
    std::vector<int> soft_;
    // The epoch the renderers' findings were last given under, the frame of the last pass, and the renderers'
    // sorting version right after they were given.
    std::uint64_t epoch_ = 0;
    std::int32_t passFrame_ = -1;
    std::uint64_t sortingVersion_ = 0;
    // Epochs are unique across systems, so that a renderer given its findings by another loop's pass never
    // passes for found.
    static inline std::uint64_t epochClock_ = 0;
};

} // namespace Engine::Detail
