#include "engine/ui/events/GraphicRaycaster.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/CanvasCache.h"
#include "engine/ui/detail/CanvasWalk.h"
#include "engine/ui/detail/UiSystem.h"

#include <algorithm>
#include <cmath>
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

// The pointer test over a canvas's kept tree, which is current: nothing moved since the UI pass brought every element
// up to date, so the elements are tested as the walk would find them, in its order. An element that lies flat in
// the root's plane is passed over when the ray meets that plane outside its rectangle's box there (a picture is
// hit only inside its rectangle); the others take the exact test.
template <class Keep>
void HitKept(const Detail::CanvasCache& cache, const Canvas& root, const Ray& ray, const std::optional<Vector2>& inRoot,
             Keep& keep) {
    const Matrix4x4 toRoot = root.transform()->worldToLocalMatrix();
    const Vector3 origin = toRoot.MultiplyPoint3x4(ray.origin());
    const Vector3 direction = toRoot.MultiplyVector(ray.direction());
    const bool across = std::fabs(direction.z) > 1.0e-6F * direction.magnitude();
    const auto& records = cache.records();
    // The targets hold every record with a rectangle and a picture whose groups let rays through, with its box: an
    // element far from the point is passed over without a look at its record or its graphic.
    for (const Detail::CanvasCache::Target& target : cache.targets()) {
        if (target.flat && across) {
            const float along = (target.depth - origin.z) / direction.z;
            const Vector2 point(origin.x + direction.x * along, origin.y + direction.y * along);
            const Rect& box = target.box;
            // A margin for the rounding of the kept matrices against the exact test's.
            const float margin =
                1.0e-3F + 1.0e-4F * (std::fabs(box.xMin()) + std::fabs(box.xMax()) + std::fabs(box.yMin()) +
                                     std::fabs(box.yMax()) + std::fabs(point.x) + std::fabs(point.y));
            if (point.x < box.xMin() - margin || point.x > box.xMax() + margin || point.y < box.yMin() - margin ||
                point.y > box.yMax() + margin) {
                continue;
            }
        }
        const auto index = static_cast<std::size_t>(target.record);
        const Detail::CanvasCache::Record& record = records[index];
        RectTransform* rect = record.components.rect;
        const Graphic* graphic = record.components.graphic;
        Vector2 local;
        if (!graphic->raycastTarget || !Canvas::RayToLocal(*rect, ray, local) || !graphic->Raycast(local)) {
            continue;
        }
        if (record.state.clip.has_value() && (!inRoot.has_value() || !record.state.clip->Contains(*inRoot))) {
            continue;
        }
        keep(*record.object, record.state, static_cast<int>(index) + 1);
    }
}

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
        const auto keep = [&](GameObject& object, const Detail::CanvasWalkState& state, int walkIndex) {
            hits.push_back({&object, mode == RenderMode::ScreenSpaceOverlay ? 1 : 0,
                            camera != nullptr && mode == RenderMode::ScreenSpaceCamera ? camera->depth() : 0.0F,
                            state.sortingCanvas->sortingLayerID, state.sortingCanvas->sortingOrder,
                            state.sortingCanvas->enableSequence(), walkIndex});
        };
        if (const Detail::CanvasCache* cache = Detail::UiSystem::CacheOf(*root);
            cache != nullptr && cache->IsCurrent(*root)) {
            HitKept(*cache, *root, ray, inRoot, keep);
            continue;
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
                keep(object, state, walkIndex);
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
