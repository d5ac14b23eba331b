// Reconcile, the hub of the lifecycle, and the operations that change what it reads: adding components,
// SetActive, SetEnabled, re-parenting (see the index in World.h).

#include "engine/core/detail/World.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "runtime/Errors.h"

namespace Engine::Detail {

// Stores the component in its owner before any callback runs, so its Awake already finds it
// attached. The result is false when the component was destroyed during its own Awake or OnEnable,
// and the caller must not use it then.
bool World::Attach(GameObject& owner, std::unique_ptr<Component> component, std::uint8_t phases) {
    const Pin pin(*this);
    Component* raw = component.get();
    owner.components_.push_back(std::move(component));
    owner.transform_->MarkTreeChanged();
    if (Behaviour* behaviour = AsBehaviour(raw)) {
        // Has to precede Reconcile, which reads phases_ to choose the update lists; set
        // afterwards, a behaviour enabled here would be in none of them.
        behaviour->phases_ = phases;
        Reconcile(*behaviour);
    }
    // The pin keeps the memory of a component that its own Awake or OnEnable destroyed.
    return raw->alive();
}

// Climbs from the object itself to its root, and one node that is switched off or being destroyed
// decides the answer. An active child under an inactive parent therefore gives false.
bool World::IsActiveInHierarchy(const GameObject& object) noexcept {
    for (const Transform* node = object.transform_; node != nullptr; node = node->parent_) {
        const GameObject& owner = *node->gameObject();
        if (!owner.activeSelf_ || owner.destroying_) {
            return false;
        }
    }
    return true;
}

// Compares the state the behaviour should have with the one recorded in awake_ and enabledState_,
// and sends only the calls that close the gap, so a repeat with nothing changed does nothing. It
// reads the behaviour again after callbacks that may destroy it, so callers hold a Pin.
void World::Reconcile(Behaviour& behaviour) {
    if (!behaviour.alive()) {
        return;
    }
    GameObject& owner = *behaviour.gameObject();
    // Routines end with their object's activity or life; disabling the behaviour alone keeps them.
    if (behaviour.hasRoutines_ && (behaviour.destroying_ || !IsActiveInHierarchy(owner))) {
        behaviour.StopAllCoroutines();
        if (!behaviour.alive()) {
            return;
        }
    }
    // Awake waits for the object to be active but does not look at enabled_: a disabled behaviour
    // on an active object still wakes, without OnEnable.
    if (!behaviour.awake_) {
        if (!IsActiveInHierarchy(owner) || behaviour.destroying_) {
            return;
        }
        // Recorded before the call, because Awake may lead back here. If Awake disables its own
        // behaviour, the nested Reconcile finds nothing to do, and the check after Awake then
        // leaves OnEnable out.
        behaviour.awake_ = true;
        woken_.Add(&behaviour);
        Guard::Call(&behaviour, [&behaviour] { behaviour.Awake(); });
        if (!behaviour.alive()) {
            return;
        }
    }
    // Worked out only now, since Awake may have changed each of these inputs.
    const bool wanted = behaviour.enabled_ && !behaviour.destroying_ && IsActiveInHierarchy(owner);
    if (wanted && !behaviour.enabledState_) {
        // Set before OnEnable for the same reason: an OnEnable that disables its behaviour reaches
        // the other branch in a nested call, which empties the lists and sends OnDisable.
        behaviour.enabledState_ = true;
        owner.transform_->MarkTreeChanged();
        if ((behaviour.phases_ & BehaviourPhases::kFixedUpdate) != 0) {
            fixedUpdating_.Add(&behaviour);
        }
        if ((behaviour.phases_ & BehaviourPhases::kUpdate) != 0) {
            updating_.Add(&behaviour);
        }
        if ((behaviour.phases_ & BehaviourPhases::kLateUpdate) != 0) {
            lateUpdating_.Add(&behaviour);
        }
        // A behaviour disabled before it has started leaves this list again below, and is queued
        // anew at its next enabling.
        if (!behaviour.started_) {
            pendingStart_.Add(&behaviour);
        }
        Guard::Call(&behaviour, [&behaviour] { behaviour.OnEnable(); });
    } else if (!wanted && behaviour.enabledState_) {
        behaviour.enabledState_ = false;
        owner.transform_->MarkTreeChanged();
        fixedUpdating_.Remove(&behaviour);
        updating_.Remove(&behaviour);
        lateUpdating_.Remove(&behaviour);
        pendingStart_.Remove(&behaviour);
        Guard::Call(&behaviour, [&behaviour] { behaviour.OnDisable(); });
    }
}

// Goes depth first, an object's components before its children, so a parent's Awake and OnEnable
// come before those of its descendants. The Pin keeps the copied pointers readable when callbacks
// destroy what they point to.
void World::ReconcileTree(GameObject& root) {
    const Pin pin(*this);
    if (!root.alive()) {
        return;
    }
    // Callbacks may add or remove components, which would break a loop over the list itself. One
    // added meanwhile is missing from the copy, but Attach has already reconciled it.
    std::vector<Component*> components;
    components.reserve(root.components_.size());
    for (const auto& component : root.components_) {
        components.push_back(component.get());
    }
    for (Component* component : components) {
        if (component->alive()) {
            if (Behaviour* behaviour = AsBehaviour(component)) {
                Reconcile(*behaviour);
            }
        }
    }
    if (!root.alive()) {
        return;
    }
    Transform& node = *root.transform_;
    const std::vector<Transform*> children = node.children_.Items();
    for (Transform* child : children) {
        // A child moved elsewhere by a callback got its calls from that move.
        if (child->alive() && child->parent_ == &node) {
            ReconcileTree(*child->gameObject());
        }
    }
}

void World::SetActive(GameObject& object, bool value) {
    if (object.activeSelf_ == value) {
        return;
    }
    // Under an inactive ancestor only this flag changes; the calls follow when that ancestor is
    // activated and its tree reconciled.
    object.activeSelf_ = value;
    object.transform_->MarkTreeChanged();
    ReconcileTree(object);
}

void World::SetEnabled(Behaviour& behaviour, bool value) {
    if (behaviour.enabled_ == value) {
        return;
    }
    behaviour.enabled_ = value;
    const Pin pin(*this);
    Reconcile(behaviour);
}

// Both refusals come before the first change, so a throw leaves the hierarchy as it was.
void World::SetParent(Transform& child, Transform* parent, bool worldPositionStays) {
    if (child.parent_ == parent) {
        return;
    }
    GameObject& object = *child.gameObject();
    if (parent != nullptr && parent->IsChildOf(&child)) {
        throw Runtime::InvalidOperationError("A transform cannot become a child of itself or of its descendants.");
    }
    if (object.destroying_ || (parent != nullptr && parent->gameObject()->destroying_)) {
        throw Runtime::InvalidOperationError("A transform that is being destroyed cannot change its parent or "
                                             "take new children.");
    }
    // Must be read while the old parent still applies; KeepWorldPose needs it after the move.
    const Transform::WorldPose pose = child.worldPose();
    ++hierarchyRevision_;
    if (child.parent_ != nullptr) {
        child.parent_->MarkTreeChanged();
    }
    // Runs before parent_ changes, while Siblings() still stands for the list that holds the
    // child.
    child.Siblings().Remove(child);
    child.parent_ = parent;
    child.PoseChanged();
    if (worldPositionStays) {
        child.KeepWorldPose(pose);
    }
    if (parent != nullptr) {
        parent->children_.Append(child);
        if (parent->gameObject()->scene_ != object.scene_) {
            MoveToScene(object, *parent->gameObject()->scene_);
        }
    } else {
        object.scene_->roots_.Append(child);
    }
    // Comes last, so callbacks see the finished move. Going from an active parent to an inactive
    // one sends OnDisable through the subtree.
    ReconcileTree(object);
}

void World::DetachChildren(Transform& parent) {
    const std::vector<Transform*> children = parent.children_.Items();
    for (Transform* child : children) {
        // SetParent runs callbacks, which may already have moved a later child of the copied list.
        if (child->parent_ == &parent) {
            SetParent(*child, nullptr, true);
        }
    }
}

} // namespace Engine::Detail
