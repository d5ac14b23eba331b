/*
 * Computes world values by walking the parent chain on every read and turns world values being set
 * into local ones through the parent, so nothing is cached and a deep chain costs more to read.
 * Setters end in PoseChanged, directly or through another setter, which keeps the version stamps
 * current. Re-parenting and detaching go to the World, while reordering works straight on the list
 * that Siblings() picks.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/detail/World.h"
#include "runtime/Errors.h"

#include <algorithm>

namespace Engine {

// A root has no parent to ask, so its list is reached through its game object's scene.
Detail::TransformList& Transform::Siblings() const {
    return parent_ != nullptr ? parent_->children_ : gameObject()->scene().roots_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    Detail::World::Get().SetParent(*this, parent, worldPositionStays);
}

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

// With a parent at (10, 0, 0) scaled by 2 and not rotated, the world position (14, 0, 0) is stored
// as (2, 0, 0).
void Transform::SetPosition(const Vector3& value) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(value) : value;
    PoseChanged();
}

Quaternion Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& value) {
    const Quaternion world = Quaternion::Normalize(value);
    // World rotation is parent times local, so the parent's inverse goes on the left: a parent
    // turned 90 degrees about y and a wanted 120 give a local 30.
    localRotation_ =
        parent_ != nullptr ? Quaternion::Normalize(Quaternion::Inverse(parent_->rotation()) * world) : world;
    PoseChanged();
}

// A child turned 90 degrees about z with local scale 1, under a root scaled (2, 1, 1), gives (1,
// 2, 1): the root's x stretch falls on the child's own y axis.
Vector3 Transform::lossyScale() const {
    if (parent_ == nullptr) {
        return localScale_;
    }
    // The world matrix seen in the world rotation: for shear-free chains its diagonal is the scale.
    const Matrix4x4 scaled = Matrix4x4::Rotate(Quaternion::Inverse(rotation())) * localToWorldMatrix();
    return {scaled(0, 0), scaled(1, 1), scaled(2, 2)};
}

// The matrix is taken as well as the scale because KeepWorldPose derives the new local scale from
// it.
Transform::WorldPose Transform::worldPose() const {
    return WorldPose{position(), rotation(), lossyScale(), localToWorldMatrix()};
}

// Expects parent_ to be the new parent already. The rotation must be set before the scale, which
// is measured against the new localRotation_.
void Transform::KeepWorldPose(const WorldPose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
    if (parent_ == nullptr) {
        localScale_ = pose.scale;
    } else if (const Matrix4x4 toParent = parent_->worldToLocalMatrix(); toParent.determinant() != 0.0F) {
        // The old world matrix in the new parent's space, seen in the new local rotation: its diagonal is the
        // local scale (exact when no shear is involved). A parent squashed flat on some axis cannot be undone,
        // so the local scale is then kept.
        const Matrix4x4 local = Matrix4x4::Rotate(Quaternion::Inverse(localRotation_)) * toParent * pose.matrix;
        localScale_ = Vector3(local(0, 0), local(1, 1), local(2, 2));
    }
    // The scale was written directly, so the change needs its own stamp.
    PoseChanged();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
}

void Transform::SetForward(const Vector3& value) {
    // A zero vector has no direction to turn to, so the rotation stays as it is.
    if (value.sqrMagnitude() > 0.0F) {
        SetRotation(Quaternion::LookRotation(value, Vector3::up));
    }
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

// Works from the rotation alone, with no matrix to invert, so a zero scale in the chain does no
// harm.
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return worldToLocalMatrix().MultiplyVector(vector);
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target != nullptr) {
        LookAt(target->position(), worldUp);
    }
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    if (direction.sqrMagnitude() > 0.0F) {
        SetRotation(Quaternion::LookRotation(direction, worldUp));
    }
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        // The right-hand factor acts first, so multiplying on the right turns about the
        // transform's own axes, and on the left, below, about the world's.
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

// Both spaces end as a world offset: a transform scaled by 3 and moved by (0, 0, 1) in Self space
// still travels 1 world unit.
void Transform::Translate(const Vector3& translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

Transform* Transform::root() const noexcept {
    const Transform* node = this;
    while (node->parent_ != nullptr) {
        node = node->parent_;
    }
    return const_cast<Transform*>(node);
}

bool Transform::IsChildOf(const Transform* parent) const noexcept {
    if (parent == nullptr) {
        return false;
    }
    // The walk starts at this transform, so it counts as its own child.
    for (const Transform* node = this; node != nullptr; node = node->parent_) {
        if (node == parent) {
            return true;
        }
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw Runtime::ArgumentOutOfRangeError("index", "The child index is out of range.");
    }
    return children_.At(index);
}

int Transform::GetSiblingIndex() const {
    return Siblings().IndexOf(*this);
}

void Transform::SetSiblingIndex(int index) {
    Detail::TransformList& siblings = Siblings();
    // The list holds at least this transform, so the upper bound is never below 0. With three
    // siblings, index 7 becomes 2.
    const int target = std::clamp(index, 0, siblings.size() - 1);
    if (target != siblings.IndexOf(*this)) {
        siblings.MoveTo(*this, target);
        if (parent_ != nullptr) {
            // The order belongs to the parent's child list, so the stamp starts there; a move to
            // the same place stamps nothing.
            parent_->MarkTreeChanged();
        }
    }
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(Siblings().size() - 1);
}

Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) {
        return const_cast<Transform*>(this);
    }
    // "a/b" splits into head "a" and rest "b"; without a slash the whole path is the head.
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (Transform* child : children_.Items()) {
        if (child->gameObject()->name() != head) {
            continue;
        }
        // Only a path without a slash ends here. "a/" goes on to Find with an empty rest, which
        // returns that same child.
        if (rest.empty() && slash == std::string_view::npos) {
            return child;
        }
        // A failed search below this child does not end the loop, so a later sibling of the same
        // name still gets its turn.
        if (Transform* found = child->Find(rest)) {
            return found;
        }
    }
    return nullptr;
}

void Transform::DetachChildren() {
    Detail::World::Get().DetachChildren(*this);
}

} // namespace Engine
