/*
 * Scrolls content by changing its anchored position, driven by drags, by remaining velocity and by
 * normalized positions set from code. UpdateBounds brings the view and the content into the view's
 * local space; CalculateOffset measures against those stored bounds, so they must be refreshed
 * before it runs and after the content moves. During a drag OnDrag places the content, and
 * LateUpdate derives a velocity from its motion. After the drag, LateUpdate lets the content
 * spring back or coast, and it raises onValueChanged when the position or the bounds differ from
 * those last recorded.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/CanvasWalk.h"
#include "engine/ui/events/PointerEventData.h"

#include <cmath>

namespace Engine {

BRINDLE_COMPONENT(ScrollRect);

namespace {

float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0F) {
        return 0.0F;
    }
    // The result grows ever more slowly and stays below viewSize: 100 past the edge of a view of
    // 200 gives (1 - 1 / 1.275) * 200, about 43. The sign is put back at the end because the
    // formula works on the absolute value.
    return (1.0F - 1.0F / ((std::fabs(overStretching) * 0.55F / viewSize) + 1.0F)) * viewSize *
           (overStretching < 0.0F ? -1.0F : 1.0F);
}

bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

} // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* view = viewport.Get()) {
        return view;
    }
    return GetComponent<RectTransform>();
}

void ScrollRect::OnEnable() {
    // Makes the next LateUpdate with content report the position, and keeps it from deriving a
    // velocity from a position recorded before the disabling.
    hasPrevious_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero;
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = ViewRect();
    RectTransform* moved = content.Get();
    if (view == nullptr || moved == nullptr) {
        viewBounds_ = Rect();
        contentBounds_ = Rect();
        return;
    }
    viewBounds_ = view->rect();
    // Both chains are synced before the content is converted, since the conversion reads world
    // positions that depend on every ancestor.
    moved->SyncChain();
    view->SyncChain();
    const Rect box = Detail::RectInSpace(*moved, view->transform()->worldToLocalMatrix());
    Vector2 position = box.position();
    Vector2 size = box.size();
    // Content smaller than the view counts as the view's size, grown around the content's pivot.
    for (int axis = 0; axis < 2; ++axis) {
        const float missing = viewBounds_.size()[axis] - size[axis];
        if (missing > 0.0F) {
            // With a view of 200, content of 120 and a pivot of 1, the low edge drops by the
            // missing 80, so the high edge stays in place.
            position[axis] -= missing * moved->pivot()[axis];
            size[axis] = viewBounds_.size()[axis];
        }
    }
    contentBounds_ = Rect(position, size);
}

float ScrollRect::NormalizedPosition(int axis) {
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    if (hidden <= 0.0F) {
        // Nothing is hidden, so there is no range to divide by; the answer is one end or the
        // other, depending on which low edge lies lower.
        return viewBounds_.min()[axis] > contentBounds_.min()[axis] ? 1.0F : 0.0F;
    }
    return (viewBounds_.min()[axis] - contentBounds_.min()[axis]) / hidden;
}

Vector2 ScrollRect::normalizedPosition() {
    return Vector2(NormalizedPosition(0), NormalizedPosition(1));
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* moved = content.Get();
    if (moved == nullptr) {
        return;
    }
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // The inverse of NormalizedPosition: content of 500 in a view of 200 hides 300, so a value of
    // 0.5 puts the content's low edge 150 below the view's.
    const float wantedMin = viewBounds_.min()[axis] - value * hidden;
    Vector2 anchored = moved->anchoredPosition();
    const float target = anchored[axis] + wantedMin - contentBounds_.min()[axis];
    // Stops coasting on this axis, which would otherwise carry the content away from the position
    // just set.
    velocity_[axis] = 0.0F;
    if (std::fabs(anchored[axis] - target) > 0.01F) {
        anchored[axis] = target;
        moved->SetAnchoredPosition(anchored);
        UpdateBounds();
    }
}

// Returns the correction that closes a gap between view and content once the content has moved by
// delta, or zero when there is none. If the view starts at 0 and the content would start at 20,
// the result is -20. UpdateBounds makes the content at least as large as the view, so gaps at both
// ends of one axis do not occur together and one branch is enough.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    const Vector2 low = contentBounds_.min() + delta;
    const Vector2 high = contentBounds_.max() + delta;
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) {
            continue;
        }
        if (low[axis] > viewBounds_.min()[axis]) {
            offset[axis] = viewBounds_.min()[axis] - low[axis];
        } else if (high[axis] < viewBounds_.max()[axis]) {
            offset[axis] = viewBounds_.max()[axis] - high[axis];
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* moved = content.Get();
    if (moved == nullptr) {
        return;
    }
    const Vector2 current = moved->anchoredPosition();
    // An axis that does not scroll keeps its coordinate, whatever the caller computed for it.
    if (!horizontal) {
        position.x = current.x;
    }
    if (!vertical) {
        position.y = current.y;
    }
    if (position.x != current.x || position.y != current.y) {
        moved->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

bool ScrollRect::LocalCursor(const PointerEventData& eventData, Vector2& local) const {
    RectTransform* view = ViewRect();
    Canvas* canvas = GetComponentInParent<Canvas>();
    return view != nullptr && canvas != nullptr &&
           canvas->rootCanvas()->ScreenPointToLocal(*view, eventData.position, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) {
    // Ends leftover motion before a drag has begun, so the content does not coast on under the
    // pointer.
    velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const RectTransform* moved = content.Get();
    if (!isActiveAndEnabled() || moved == nullptr || !LocalCursor(eventData, pointerStart_)) {
        return;
    }
    UpdateBounds();
    contentStart_ = moved->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    const RectTransform* moved = content.Get();
    Vector2 local;
    if (!dragging_ || moved == nullptr || !LocalCursor(eventData, local)) {
        return;
    }
    UpdateBounds();
    // Measured from the start of the drag rather than from the last event, so movement held back
    // at an edge does not add up and the content meets the pointer again on its way back.
    Vector2 position = contentStart_ + (local - pointerStart_);
    // The bounds describe the content where it is now, so the delta is taken from its current
    // position, not from contentStart_.
    const Vector2 offset = CalculateOffset(position - moved->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0F) {
                // The full offset has put the content back at the edge; this lets it out again by
                // a damped part. An offset of -100 in a view of 200 leaves it about 43 past the
                // edge.
                position[axis] -= RubberDelta(offset[axis], viewBounds_.size()[axis]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
    dragging_ = false;
}

void ScrollRect::UpdatePrevious() {
    if (const RectTransform* moved = content.Get()) {
        previousPosition_ = moved->anchoredPosition();
    }
    previousViewBounds_ = viewBounds_;
    previousContentBounds_ = contentBounds_;
    hasPrevious_ = true;
}

void ScrollRect::LateUpdate() {
    RectTransform* moved = content.Get();
    if (moved == nullptr) {
        return;
    }
    UpdateBounds();
    // Unscaled time keeps the scrolling independent of the game's time scale.
    const float deltaTime = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::zero);
    if (!dragging_ && deltaTime > 0.0F && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
        Vector2 position = moved->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0F) {
                float speed = velocity_[axis];
                // SmoothDamp takes speed by reference and updates it, which carries the spring's
                // motion into the next frame. The lower bound keeps the smoothing time above zero.
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                                   std::max(elasticity, 0.0001F), Mathf::Infinity, deltaTime);
                velocity_[axis] = std::fabs(speed) < 1.0F ? 0.0F : speed;
            } else if (inertia) {
                // decelerationRate is the share of the velocity left after one second, whatever
                // the frame rate: a rate of 0.25 halves it in 0.5 seconds and halves it again in
                // the next 0.5.
                velocity_[axis] *= std::pow(decelerationRate, deltaTime);
                // Decay by a factor approaches zero without a clear end, so speeds below 1 unit
                // per second are cut to a stop.
                if (std::fabs(velocity_[axis]) < 1.0F) {
                    velocity_[axis] = 0.0F;
                }
                position[axis] += velocity_[axis] * deltaTime;
            } else {
                velocity_[axis] = 0.0F;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Coasting may have carried the position past an edge in this frame; the correction is
            // added before the content moves, so the overshoot is not shown.
            position += CalculateOffset(position - moved->anchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && deltaTime > 0.0F && hasPrevious_) {
        const Vector2 fresh = (moved->anchoredPosition() - previousPosition_) / deltaTime;
        // Blends in part of the newest speed, a fifth at a deltaTime of 0.02, so a single uneven
        // frame does not decide the speed at release.
        velocity_ = Vector2::Lerp(velocity_, fresh, deltaTime * 10.0F);
    }
    const Vector2 position = moved->anchoredPosition();
    const bool changed = !hasPrevious_ || position.x != previousPosition_.x || position.y != previousPosition_.y ||
                         !SameRect(viewBounds_, previousViewBounds_) ||
                         !SameRect(contentBounds_, previousContentBounds_);
    if (changed) {
        // Recorded before the event, so if a listener moves the content, the next LateUpdate sees
        // the difference and reports it too.
        UpdatePrevious();
        onValueChanged.Invoke(this, normalizedPosition());
    }
}

} // namespace Engine
