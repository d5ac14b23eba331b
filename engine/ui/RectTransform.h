#pragma once
// RectTransform: the rectangle of a UI element, placed in its parent's rectangle by anchors, pivot and offsets.
//
// Model. anchorMin and anchorMax are points of the parent's rectangle in fractions of its size ((0, 0) bottom
// left, (1, 1) top right). The element's size is the anchors' span of the parent's size plus sizeDelta; its pivot
// (fractions of its own size) stands at anchoredPosition from the anchor reference point (the point of the
// anchors' span at the pivot's fractions). offsetMin / offsetMax are the distances of the lower-left / upper-right
// corners from the lower-left / upper-right anchors. An element whose parent has no RectTransform has a zero
// parent rectangle at the parent's origin.
//
// Reads follow at once: rect(), the offsets and the corners are computed from the current values of the element
// and its ancestors whenever they are read, so a change of anchors, size or the parent's size shows in the next
// read. Units are the canvas's (screen pixels ÷ the canvas's scale factor).
//
// The Transform. An element's Transform holds its pivot's place: its local position is the anchor reference
// point plus anchoredPosition (z kept), rotation and scale are the Transform's own. The UI pass writes the local
// positions of every element before the events and the drawing of each frame, and every read here that gives a
// world value brings the element and its ancestors up to date first. Code may also move an element through its
// Transform (a tween of its local position, a re-parenting that keeps the world pose): a local position that
// differs from the one last written is taken as the new anchoredPosition, relative to the current anchors. The
// Transform of a root canvas is placed by its Canvas (Canvas.h), not from these values.
//
// Every setter that changes a value reports it to the element's tree (Transform::MarkTreeChanged), so that a reader
// of the tree (the UI pass) sees the change without comparing values.
//
// Size changes. Components on the element implementing IRectSizeChangedHandler hear
// OnRectTransformDimensionsChange once after the UI pass in which the size first became known or changed.
//
// Content fields: "anchorMin", "anchorMax", "anchoredPosition", "sizeDelta", "pivot" (and "writtenLocalPosition",
// the bookkeeping above, which content leaves out).
//
// Thread: the main thread only.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/detail/StoredField.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <optional>

namespace Engine {

// Implemented by components that must hear when their element's rectangle changes size.
class IRectSizeChangedHandler {
public:
    virtual ~IRectSizeChangedHandler() = default;
    virtual void OnRectTransformDimensionsChange() = 0;

protected:
    IRectSizeChangedHandler() = default;
    IRectSizeChangedHandler(const IRectSizeChangedHandler&) = default;
    IRectSizeChangedHandler& operator=(const IRectSizeChangedHandler&) = default;
};

class RectTransform final : public Component {
public:
    BRINDLE_OBJECT(RectTransform)

    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform();

    const Vector2& anchorMin() const noexcept { return anchorMin_; }
    void SetAnchorMin(const Vector2& value) noexcept { Change(anchorMin_, value); }
    const Vector2& anchorMax() const noexcept { return anchorMax_; }
    void SetAnchorMax(const Vector2& value) noexcept { Change(anchorMax_, value); }
    const Vector2& pivot() const noexcept { return pivot_; }
    void SetPivot(const Vector2& value) noexcept { Change(pivot_, value); }
    const Vector2& sizeDelta() const noexcept { return sizeDelta_; }
    void SetSizeDelta(const Vector2& value) noexcept { Change(sizeDelta_, value); }
    // The pivot's offset from the anchor reference point (a local position written since is taken in first).
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);

    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);

    // The element's rectangle in its own local space: the pivot at the origin.
    Rect rect() const;
    // Sets the size on one axis keeping the anchors (sizeDelta changes).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, inset from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The four corners, bottom left, top left, top right, bottom right: in local space, and in world space.
    void GetLocalCorners(Vector3 (&corners)[4]) const;
    void GetWorldCorners(Vector3 (&corners)[4]);

    // The parent's RectTransform, or nullptr.
    RectTransform* parentRect() const;

    // Writes the local position from the current values (see the header); the UI pass calls it in hierarchy
    // order. SyncChain does it for every ancestor first, for exact world reads.
    void Sync();
    void SyncChain();

    // [Internal] A root canvas places its own Transform.
    void SetDrivenByCanvas(bool value) noexcept;
    bool drivenByCanvas() const noexcept { return drivenByCanvas_; }
    // [Internal] Tells the size-change listeners when the size differs from the one last told (UI pass).
    void NotifySizeIfChanged();

private:
    // Sets a value and, when it differs, reports the change to the element's tree (Transform::MarkTreeChanged).
    void Change(Vector2& field, const Vector2& value) noexcept;
    void MarkChanged() noexcept;
    Rect ParentRectangle() const;
    Vector2 AnchorReference() const;
    void TakeWrittenPosition();

    Vector2 anchorMin_{0.5F, 0.5F};
    Vector2 anchorMax_{0.5F, 0.5F};
    Vector2 anchoredPosition_{0.0F, 0.0F};
    Vector2 sizeDelta_{100.0F, 100.0F};
    Vector2 pivot_{0.5F, 0.5F};
    // The local position this component last wrote (or found at construction).
    Vector3 written_;
    std::optional<Vector2> toldSize_;
    // The parent's RectTransform as last looked up, for the parent Transform it was found under.
    mutable const Transform* cachedParent_ = nullptr;
    mutable Ref<RectTransform> cachedParentRect_;
    bool drivenByCanvas_ = false;

    BRINDLE_FIELDS(RectTransform, BRINDLE_STORED_FIELD("anchorMin", anchorMin_),
                   BRINDLE_STORED_FIELD("anchorMax", anchorMax_),
                   BRINDLE_STORED_FIELD("anchoredPosition", anchoredPosition_),
                   BRINDLE_STORED_FIELD("sizeDelta", sizeDelta_), BRINDLE_STORED_FIELD("pivot", pivot_),
                   // Stored so that a clone takes its copied local position as written, not as moved by code.
                   BRINDLE_STORED_FIELD("writtenLocalPosition", written_))
};
BRINDLE_TYPE(RectTransform, "Engine", "RectTransform");

} // namespace Engine
