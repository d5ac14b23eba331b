#pragma once
// WalkCanvas: visits the tree of a root canvas as the UI draws and hits it: objects active in the hierarchy,
// each before its children, children in order, with what the canvases, masks and canvas groups above (and on)
// each object give it. The drawing pass, the pointer ray test and the layout find their elements this way.
//
// Internal to the UI module. Thread: the main thread only. The visit must not change the hierarchy.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiComponents.h"

#include <algorithm>
#include <optional>

namespace Engine::Detail {

struct CanvasWalkState {
    Canvas* root = nullptr;
    // The nearest enabled canvas at or above the object.
    Canvas* canvas = nullptr;
    // The canvas whose sorting order the object draws at (a root or a canvas that overrides sorting).
    Canvas* sortingCanvas = nullptr;
    // The masks above the object cut it to this rectangle of the root canvas's local space.
    std::optional<Rect> clip;
    float alpha = 1.0F;
    bool blocksRaycasts = true;
    bool interactable = true;
};

// The rectangle's corners in another space (given by its world-to-local matrix), as an axis-aligned box.
inline Rect RectInSpace(const RectTransform& rect, const Matrix4x4& worldToSpace) {
    Vector3 corners[4];
    rect.GetLocalCorners(corners);
    const Matrix4x4 toRoot = worldToSpace * rect.transform()->localToWorldMatrix();
    Vector2 low(Mathf::Infinity, Mathf::Infinity);
    Vector2 high(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    for (const Vector3& corner : corners) {
        const Vector3 point = toRoot.MultiplyPoint3x4(corner);
        low = Vector2::Min(low, Vector2(point.x, point.y));
        high = Vector2::Max(high, Vector2(point.x, point.y));
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

inline Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    const float xMax = std::max(xMin, std::min(a.xMax(), b.xMax()));
    const float yMax = std::max(yMin, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

template <class Visit>
void WalkObject(GameObject& object, CanvasWalkState state, const Matrix4x4& worldToRoot, bool sync, Visit& visit) {
    const UiComponents components = UiComponents::Of(object);
    RectTransform* rect = components.rect;
    if (sync && rect != nullptr) {
        rect->Sync();
    }
    if (Canvas* canvas = components.canvas; canvas != nullptr && canvas->isActiveAndEnabled()) {
        state.canvas = canvas;
        if (canvas == state.root || canvas->overrideSorting) {
            state.sortingCanvas = canvas;
        }
    }
    // The object's first canvas group (one per object is what the kit expects).
    if (const CanvasGroup* group = components.group; group != nullptr && group->isActiveAndEnabled()) {
        const float alpha = Mathf::Clamp01(group->alpha);
        if (group->ignoreParentGroups) {
            state.alpha = alpha;
            state.blocksRaycasts = group->blocksRaycasts;
            state.interactable = group->interactable;
        } else {
            state.alpha *= alpha;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            state.interactable = state.interactable && group->interactable;
        }
    }
    visit(object, components, state);
    if (rect != nullptr) {
        const RectMask2D* rectMask = components.rectMask;
        const Mask* mask = components.mask;
        if ((rectMask != nullptr && rectMask->isActiveAndEnabled()) ||
            (mask != nullptr && mask->isActiveAndEnabled())) {
            const Rect own = RectInSpace(*rect, worldToRoot);
            state.clip = state.clip.has_value() ? Intersect(*state.clip, own) : own;
        }
    }
    const Transform* node = object.transform();
    for (int index = 0; index < node->childCount(); ++index) {
        GameObject* child = node->GetChild(index)->gameObject();
        if (child->activeSelf()) {
            WalkObject(*child, state, worldToRoot, sync, visit);
        }
    }
}

// visit(GameObject&, const UiComponents& (the object's), const CanvasWalkState&). With sync,
// every element's Transform is brought up to date before it is visited (parents first).
template <class Visit> void WalkCanvas(Canvas& root, bool sync, Visit visit) {
    CanvasWalkState state;
    state.root = &root;
    state.canvas = &root;
    state.sortingCanvas = &root;
    if (sync) {
        if (auto* rect = root.GetComponent<RectTransform>()) {
            rect->Sync();
        }
    }
    const Matrix4x4 worldToRoot = root.transform()->worldToLocalMatrix();
    WalkObject(*root.gameObject(), state, worldToRoot, sync, visit);
}

} // namespace Engine::Detail
