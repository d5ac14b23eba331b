#pragma once
// Transform: every game object's first component, holding its place in the hierarchy (parent and ordered
// children) and its pose.
//
// Hierarchy. A transform without a parent is a root of its scene; the sibling operations of a root work on
// the scene's ordered root list. Re-parenting moves the subtree into the parent's scene and gives the
// subtree its lifecycle calls when that changes whether it is active in the hierarchy. A transform cannot
// become its own ancestor, and a transform that is being destroyed can neither be re-parented nor take new
// children (both throw Runtime::InvalidOperationError).
//
// Thread: the main thread only.

#include "engine/core/Component.h"

#include <string_view>
#include <vector>

namespace Engine {

class Transform : public Component {
public:
    Transform* parent() const noexcept { return parent_; }
    // Makes this transform the last child of parent (a root of this object's scene for nullptr). With
    // worldPositionStays the world position, rotation and scale are kept, else the local ones. Setting the
    // current parent again changes nothing.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // The topmost ancestor (this transform for a root).
    Transform* root() const noexcept;
    // True when parent is this transform or one of its ancestors.
    bool IsChildOf(const Transform* parent) const noexcept;

    int childCount() const noexcept { return static_cast<int>(children_.size()); }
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
    friend class GameObject;

    std::vector<Transform*>& Siblings() const;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

} // namespace Engine
