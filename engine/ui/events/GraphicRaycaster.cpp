#include "engine/ui/events/GraphicRaycaster.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/CanvasWalk.h"
#include "engine/ui/detail/UiSystem.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <tuple>

namespace Engine {

BRINDLE_COMPONENT(GraphicRaycaster);

namespace {

struct Hit {
    GameObject* object;
    // Sorting keys, larger on top.
    int overlay;
    float cameraDepth;
    int sortingLayer;
    int sortingOrder;
    std::uint64_t sequence;
    int walkIndex;
};

} // namespace

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(const Vector2& screenPoint) {
    std::vector<Hit> hits;
    for (Canvas* root : Detail::UiSystem::SortedRoots()) {
        auto* raycaster = root->GetComponent<GraphicRaycaster>();
        if (raycaster == nullptr || !raycaster->isActiveAndEnabled()) {
            continue;
        }
        const RenderMode mode = root->effectiveRenderMode();
        const Camera* camera = root->eventCamera();
        if (mode == RenderMode::ScreenSpaceCamera && camera != nullptr && !camera->pixelRect().Contains(screenPoint)) {
            continue;
        }
        auto* rootRect = root->GetComponent<RectTransform>();
        // The point's ray and its place in the root are the same for every element of the canvas.
        const Ray ray = root->ScreenPointRay(screenPoint);
        std::optional<Vector2> inRoot;
        if (Vector2 point; rootRect != nullptr && Canvas::RayToLocal(*rootRect, ray, point)) {
            inRoot = point;
        }
        int walkIndex = 0;
        Detail::WalkCanvas(
            *root, true,
            [&](GameObject& object, const Detail::UiComponents& components, const Detail::CanvasWalkState& state) {
                ++walkIndex;
                RectTransform* rect = components.rect;
                const Graphic* graphic = components.graphic;
                if (rect == nullptr || !state.blocksRaycasts || graphic == nullptr || !graphic->raycastTarget) {
                    return;
                }
                Vector2 local;
                if (!Canvas::RayToLocal(*rect, ray, local) || !graphic->Raycast(local)) {
                    return;
                }
                if (state.clip.has_value() && (!inRoot.has_value() || !state.clip->Contains(*inRoot))) {
                    return;
                }
                hits.push_back({&object, mode == RenderMode::ScreenSpaceOverlay ? 1 : 0,
                                camera != nullptr && mode == RenderMode::ScreenSpaceCamera ? camera->depth() : 0.0F,
                                state.sortingCanvas->sortingLayerID, state.sortingCanvas->sortingOrder,
                                state.sortingCanvas->enableSequence(), walkIndex});
            });
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return std::tie(a.overlay, a.cameraDepth, a.sortingLayer, a.sortingOrder, a.sequence, a.walkIndex) >
               std::tie(b.overlay, b.cameraDepth, b.sortingLayer, b.sortingOrder, b.sequence, b.walkIndex);
    });
    std::vector<RaycastResult> results;
    results.reserve(hits.size());
    for (const Hit& hit : hits) {
        RaycastResult result;
        result.gameObject = hit.object;
        result.screenPosition = screenPoint;
        result.index = static_cast<int>(results.size());
        results.push_back(result);
    }
    return results;
}

} // namespace Engine
