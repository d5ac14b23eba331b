#pragma once
// Transform: every game object's first component, holding its place in the hierarchy (parent and ordered
// children) and its pose.
//
// Pose. The local position, rotation and scale are stored; every world value is computed from them and
// the ancestors' when read, and a world value that is set is turned into the local one. World scale
// (lossyScale) is exact for hierarchies whose rotations keep the axes of non-uniformly scaled parents;
// otherwise, as scale with shear cannot be a vector, it is the diagonal of the world matrix seen in the
// world rotation. Directions (TransformDirection, right, up, forward) ignore scale; vectors
// (TransformVector) do not.
//
// Pose version. Every change of a transform's local pose (by any setter) or of its parent stamps it with a new,
// ever larger number from one counter; worldPoseVersion() is the largest stamp along the chain to the root, so it
// changes exactly when the world pose may have: a reader that keeps it (the physics mirror) tells a transform at
// rest from a moved one without computing a world value.
//
// Tree version. Every change inside a transform's subtree other than its own pose stamps it, and every ancestor,
// from the same counter: a descendant's pose, a child list (a child added, removed or moved among its siblings),
// an object's activity, its layer, its components (added, removed, or a behaviour's active-and-enabled state) and
// whatever a component reports through MarkTreeChanged. A reader that keeps what it found in a tree (the UI pass
// keeps each canvas's) tells a still tree from a changed one by its root's treeVersion() alone.
//
// Hierarchy. A transform without a parent is a root of its scene; the sibling operations of a root work on
// the scene's ordered root list. Re-parenting moves the subtree into the parent's scene and gives the
// subtree its lifecycle calls when that changes whether it is active in the hierarchy. A transform cannot
// become its own ancestor, and a transform that is being destroyed can neither be re-parented nor take new
// children (both throw Runtime::InvalidOperationError).
//
// Thread: the main thread only.

#include "engine/core/Component.h"
#include "engine/core/detail/TransformList.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

// The frame of reference of Rotate and Translate.
enum class Space { World = 0, Self = 1 };

class Transform : public Component {
public:
    BRINDLE_OBJECT(Transform)

    const Vector3& localPosition() const noexcept { return localPosition_; }
    void SetLocalPosition(const Vector3& value) noexcept {
        localPosition_ = value;
        PoseChanged();
    }
    const Quaternion& localRotation() const noexcept { return localRotation_; }
    // The rotation is stored normalised.
    void SetLocalRotation(const Quaternion& value) noexcept {
        localRotation_ = Quaternion::Normalize(value);
        PoseChanged();
    }
    const Vector3& localScale() const noexcept { return localScale_; }
    void SetLocalScale(const Vector3& value) noexcept {
        localScale_ = value;
        PoseChanged();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& value) {
        localRotation_ = Quaternion::Euler(value);
        PoseChanged();
    }

    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& value) { SetRotation(Quaternion::Euler(value)); }
    Vector3 lossyScale() const;

    // The largest pose stamp from this transform up to its root (see Pose version above).
    std::uint64_t worldPoseVersion() const noexcept {
        std::uint64_t version = poseVersion_;
        for (const Transform* node = parent_; node != nullptr; node = node->parent_) {
            version = node->poseVersion_ > version ? node->poseVersion_ : version;
        }
        return version;
    }
    // The latest stamp of a change inside this subtree other than this transform's own pose (Tree version above).
    std::uint64_t treeVersion() const noexcept { return treeVersion_; }
    // Reports a change of something the object holds that readers of its tree keep (a component's setting): stamps
    // this transform and its ancestors.
    void MarkTreeChanged() noexcept { StampTree(++poseClock_); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    Vector3 forward() const { return rotation() * Vector3::forward; }
    // Turns the transform so that its forward points along value (up kept as close to world up as
    // possible); nothing for a zero vector.
    void SetForward(const Vector3& value);

    // Local point to world point (scale, rotation and position of the whole chain), and back.
    Vector3 TransformPoint(const Vector3& point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 InverseTransformPoint(const Vector3& point) const;
    // Local direction to world direction (rotation only), and back.
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    // Local vector to world vector (rotation and scale, no position), and back.
    Vector3 TransformVector(const Vector3& vector) const { return localToWorldMatrix().MultiplyVector(vector); }
    Vector3 InverseTransformVector(const Vector3& vector) const;

    // Turns forward toward the target's world position, with up as close to worldUp as possible; nothing
    // when the target is at this position (or null).
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
    // Turns by the Euler angles (degrees, z then x then y) about the local axes (Self) or the world axes.
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    // Turns by angle degrees about axis, an axis in local (Self) or world coordinates.
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    // Moves by translation, a direction in local (Self: rotation only, no scale) or world coordinates.
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);

    Transform* parent() const noexcept { return parent_; }
    // Makes this transform the last child of parent (a root of this object's scene for nullptr). With
    // worldPositionStays the world position, rotation and scale are kept, else the local ones. Setting the
    // current parent again changes nothing.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // The topmost ancestor (this transform for a root).
    Transform* root() const noexcept;
    // True when parent is this transform or one of its ancestors.
    bool IsChildOf(const Transform* parent) const noexcept;

    int childCount() const noexcept { return children_.size(); }
    // Runtime::ArgumentOutOfRangeError ("index") outside 0 .. childCount - 1.
    Transform* GetChild(int index) const;
    // The position among the siblings (among the scene's roots for a root).
    int GetSiblingIndex() const;
    // Moves to that position, clamped to the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // The descendant at a path of child names separated by '/' ("a/b"), inactive ones included; among
    // children with the same name every one is tried in order. nullptr when none matches; an empty path
    // gives this transform.
    Transform* Find(std::string_view path) const;
    // Makes every child a root of the scene (world pose kept), in child order.
    void DetachChildren();

protected:
    Transform() = default;

private:
    friend class Detail::World;
    friend class Detail::TransformList;
    friend class GameObject;

    // The world pose, taken before a change of parent and given back under the new parent when the world pose
    // stays (SetParent with worldPositionStays).
    struct WorldPose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        Matrix4x4 matrix;
    };
    WorldPose worldPose() const;
    void KeepWorldPose(const WorldPose& pose);

    // The list this transform is in: its parent's children, or its scene's roots.
    Detail::TransformList& Siblings() const;

    // Stamps this transform's pose as changed (Pose version above), and its ancestors' trees (Tree version).
    void PoseChanged() noexcept {
        poseVersion_ = ++poseClock_;
        if (parent_ != nullptr) {
            parent_->StampTree(poseVersion_);
        }
    }
    void StampTree(std::uint64_t stamp) noexcept {
        for (Transform* node = this; node != nullptr; node = node->parent_) {
            node->treeVersion_ = stamp;
        }
    }

    // The counter of pose stamps (main thread only, like every transform).
    static inline std::uint64_t poseClock_ = 0;

    Transform* parent_ = nullptr;
    Detail::TransformList children_;
    // The place in Siblings() (TransformList.h).
    int siblingSlot_ = -1;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one;
    std::uint64_t poseVersion_ = 0;
    std::uint64_t treeVersion_ = 0;
};

} // namespace Engine
