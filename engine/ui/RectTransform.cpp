/*
 * Computes an element's rectangle from its parent's and keeps its place in step with the
 * Transform's local position. Sizes are worked out through the chain of parents on each read. The
 * place can come from anchoredPosition_ or from code that moves the Transform; written_ holds the
 * local position last accounted for, so a difference reveals such a move. Setters that alter
 * anchoredPosition_ therefore call TakeWrittenPosition first, then change the value, mark the tree
 * and call Sync to write the result.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Engine {

BRINDLE_COMPONENT(RectTransform);

namespace {

bool Same(const Vector3& a, const Vector3& b) noexcept {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace

// Starts from the place the Transform already has, so the first Sync does not mistake it for a
// move by other code.
RectTransform::RectTransform() : written_(transform()->localPosition()) {}

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform()->parent();
    if (parent == nullptr) {
        return nullptr;
    }
    // The cached result counts only under the same parent Transform and while the Ref still yields
    // an object; a parent without a RectTransform is searched again on each call.
    if (parent == cachedParent_) {
        if (RectTransform* cached = cachedParentRect_.Get()) {
            return cached;
        }
    }
    auto* found = parent->GetComponent<RectTransform>();
    cachedParent_ = parent;
    cachedParentRect_ = found;
    return found;
}

void RectTransform::Change(Vector2& field, const Vector2& value) noexcept {
    if (!ExactlyEqual(field, value)) {
        field = value;
        MarkChanged();
    }
}

void RectTransform::MarkChanged() noexcept {
    transform()->MarkTreeChanged();
}

void RectTransform::SetDrivenByCanvas(bool value) noexcept {
    if (drivenByCanvas_ != value) {
        drivenByCanvas_ = value;
        MarkChanged();
    }
}

Rect RectTransform::ParentRectangle() const {
    const RectTransform* parent = parentRect();
    return parent == nullptr ? Rect() : parent->rect();
}

Rect RectTransform::rect() const {
    const Vector2 parentSize = ParentRectangle().size();
    // A parent 800 wide, anchors at 0.25 and 0.75 and a sizeDelta of 100 give 800 * 0.5 + 100 =
    // 500; with a pivot of 0.5 the rectangle then starts at -250.
    const Vector2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(Vector2(-pivot_.x * size.x, -pivot_.y * size.y), size);
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRectangle();
    // For anchors at 0.25 and 0.75, a pivot of 0 picks 0.25 and a pivot of 0.5 picks 0.5; in a
    // parent spanning -400 to 400 these are the points -200 and 0.
    const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parent.min() + parent.size() * anchor;
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 local = transform()->localPosition();
    // When the canvas drives the Transform, or nobody has moved it since the last write, the
    // stored value stands. Otherwise the answer is derived from the moved position without storing
    // it, as this read is const.
    if (drivenByCanvas_ || Same(local, written_)) {
        return anchoredPosition_;
    }
    return Vector2(local.x, local.y) - AnchorReference();
}

void RectTransform::TakeWrittenPosition() {
    if (drivenByCanvas_) {
        return;
    }
    const Vector3 local = transform()->localPosition();
    if (!Same(local, written_)) {
        anchoredPosition_ = Vector2(local.x, local.y) - AnchorReference();
        written_ = local;
    }
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    // Takes in a pending outside move first; otherwise Sync would find it below and overwrite the
    // value set here.
    TakeWrittenPosition();
    anchoredPosition_ = value;
    MarkChanged();
    Sync();
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 position = anchoredPosition();
    return Vector3(position.x, position.y, transform()->localPosition().z);
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    TakeWrittenPosition();
    anchoredPosition_ = Vector2(value.x, value.y);
    MarkChanged();
    Vector3 local = transform()->localPosition();
    local.z = value.z;
    transform()->SetLocalPosition(local);
    // Without this, Sync would see the new z as an outside move and recompute anchoredPosition_
    // from the old x and y.
    written_ = local;
    Sync();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta_ * pivot_;
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (Vector2::one - pivot_);
}

void RectTransform::SetOffsetMin(const Vector2& value) {
    const Vector2 offset = value - offsetMin();
    TakeWrittenPosition();
    sizeDelta_ -= offset;
    // Keeps the upper-right corner still: with a pivot of 0.5 and an offset of 10, the size falls
    // by 10 and the pivot moves by 5, so offsetMax changes by 5 - 10 * 0.5 = 0.
    anchoredPosition_ += offset * (Vector2::one - pivot_);
    MarkChanged();
    Sync();
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 offset = value - offsetMax();
    TakeWrittenPosition();
    sizeDelta_ += offset;
    anchoredPosition_ += offset * pivot_;
    MarkChanged();
    Sync();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const auto index = static_cast<int>(axis);
    const Vector2 parentSize = ParentRectangle().size();
    // In a parent 800 wide with anchors at 0 and 1, a size of 300 needs a sizeDelta of -500. The
    // pivot's place does not depend on the element's own size, so no Sync follows.
    sizeDelta_[index] = size - parentSize[index] * (anchorMax_[index] - anchorMin_[index]);
    MarkChanged();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    TakeWrittenPosition();
    const float anchorValue = fromEnd ? 1.0F : 0.0F;
    anchorMin_[axis] = anchorValue;
    anchorMax_[axis] = anchorValue;
    sizeDelta_[axis] = size;
    // With inset 10, size 100 and pivot 0.5, the pivot stands at 60 from the left or bottom edge
    // and at -60 from the right or top one.
    anchoredPosition_[axis] = fromEnd ? -inset - size * (1.0F - pivot_[axis]) : inset + size * pivot_[axis];
    MarkChanged();
    Sync();
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
    const Rect local = rect();
    corners[0] = Vector3(local.xMin(), local.yMin(), 0.0F);
    corners[1] = Vector3(local.xMin(), local.yMax(), 0.0F);
    corners[2] = Vector3(local.xMax(), local.yMax(), 0.0F);
    corners[3] = Vector3(local.xMax(), local.yMin(), 0.0F);
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) {
    // The world matrix builds on the ancestors' local positions, so these must be current before
    // it is read.
    SyncChain();
    GetLocalCorners(corners);
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    for (Vector3& corner : corners) {
        corner = toWorld.MultiplyPoint3x4(corner);
    }
}

void RectTransform::Sync() {
    if (drivenByCanvas_) {
        return;
    }
    TakeWrittenPosition();
    const Vector2 position = AnchorReference() + anchoredPosition_;
    const Vector3 local(position.x, position.y, transform()->localPosition().z);
    if (!Same(local, transform()->localPosition())) {
        transform()->SetLocalPosition(local);
    }
    written_ = local;
}

void RectTransform::SyncChain() {
    std::vector<RectTransform*> chain;
    for (RectTransform* at = this; at != nullptr; at = at->parentRect()) {
        chain.push_back(at);
    }
    // The chain was gathered from the element upward, so walking it backward syncs ancestors
    // before descendants.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->Sync();
    }
}

void RectTransform::NotifySizeIfChanged() {
    const Vector2 size = rect().size();
    if (toldSize_.has_value() && toldSize_->x == size.x && toldSize_->y == size.y) {
        return;
    }
    // Stored before the handlers run, so a handler that leads back here with the size unchanged
    // causes no second round.
    toldSize_ = size;
    for (IRectSizeChangedHandler* handler : GetComponents<IRectSizeChangedHandler>()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(handler);
        // A handler that is not a Behaviour has no enabled state to check and is told regardless.
        if (behaviour != nullptr && !behaviour->isActiveAndEnabled()) {
            continue;
        }
        Guard::Call(this, [handler] { handler->OnRectTransformDimensionsChange(); });
    }
}

} // namespace Engine
