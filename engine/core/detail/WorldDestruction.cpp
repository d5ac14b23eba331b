// Destroy, DestroyImmediate, the deferred-destroy queue and the graveyard (see the index in World.h).

#include "engine/core/detail/World.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <limits>

namespace Engine::Detail {

void World::Destroy(Object* target, float delaySeconds) {
    if (target == nullptr || target->destroying_) {
        return;
    }
    if (dynamic_cast<Transform*>(target) != nullptr) {
        Debug::LogError("A Transform cannot be destroyed; destroy its game object instead.", target);
        return;
    }
    const double due =
        delaySeconds > 0.0F ? Time::timeAsDouble() + delaySeconds : -std::numeric_limits<double>::infinity();
    destroyQueue_.push_back(PendingDestroy{Ref<Object>(target), due});
    earliestDue_ = std::min(earliestDue_, due);
}

void World::DestroyImmediate(Object* target) {
    if (target == nullptr || target->destroying_) {
        return;
    }
    if (auto* object = dynamic_cast<GameObject*>(target)) {
        DestroyGameObjectNow(*object);
    } else if (dynamic_cast<Transform*>(target) != nullptr) {
        Debug::LogError("A Transform cannot be destroyed; destroy its game object instead.", target);
    } else if (auto* component = dynamic_cast<Component*>(target)) {
        DestroyComponentNow(*component);
    }
}

void World::DestroyComponentNow(Component& component) {
    const Pin pin(*this);
    Guard::Deferral deferral;
    component.destroying_ = true;
    if (Behaviour* behaviour = AsBehaviour(&component)) {
        Reconcile(*behaviour);
        SendOnDestroy(*behaviour);
    }
    auto& components = component.gameObject()->components_;
    auto entry = std::find_if(components.begin(), components.end(),
                              [&component](const auto& owned) { return owned.get() == &component; });
    if (entry == components.end()) {
        deferral.RethrowFirst();
        return; // its game object's destruction took it meanwhile
    }
    std::unique_ptr<Component> owned = std::move(*entry);
    components.erase(entry);
    owned->gameObject()->transform()->MarkTreeChanged();
    owned->MarkDestroyed();
    if (Behaviour* behaviour = AsBehaviour(owned.get())) {
        woken_.Remove(behaviour);
    }
    graveyard_.push_back(std::move(owned));
    deferral.RethrowFirst();
}

void World::SendOnDestroy(Behaviour& behaviour) {
    // A component whose own destruction destroys its object (from its OnDisable or OnDestroy) is reached by
    // both destructions; it hears OnDestroy from whichever comes first, and only then.
    if (behaviour.awake_ && !behaviour.destroyCalled_) {
        behaviour.destroyCalled_ = true;
        Guard::Call(&behaviour, [&behaviour] { behaviour.OnDestroy(); });
    }
}

void World::DestroyGameObjectNow(GameObject& object) {
    if (object.destroying_) {
        return;
    }
    const Pin pin(*this);
    // The destruction always completes; in rethrow mode the first error of its calls comes out at the end.
    Guard::Deferral deferral;
    const std::vector<GameObject*> nodes = CollectSubtree(object, TreeOrder::ObjectFirst, true);
    const std::vector<GameObject*> postOrder = CollectSubtree(object, TreeOrder::ChildrenFirst, true);
    for (GameObject* node : nodes) {
        node->destroying_ = true;
        for (const auto& component : node->components_) {
            component->destroying_ = true;
        }
    }
    // The subtree is now inactive: every enabled behaviour gets OnDisable, in activation order.
    ReconcileTree(object);
    for (GameObject* node : postOrder) {
        std::vector<Component*> components;
        for (const auto& component : node->components_) {
            components.push_back(component.get());
        }
        for (Component* component : components) {
            Behaviour* behaviour = AsBehaviour(component);
            if (behaviour != nullptr && behaviour->alive()) {
                SendOnDestroy(*behaviour);
            }
        }
    }
    // SetParent refuses to put anything under a dying object, so the subtree is still the one marked above.
    Transform& node = *object.transform_;
    if (node.parent_ != nullptr) {
        node.parent_->MarkTreeChanged();
    }
    node.Siblings().Remove(node);
    node.parent_ = nullptr;
    for (GameObject* doomedObject : nodes) {
        doomedObject->MarkDestroyed();
        for (const auto& component : doomedObject->components_) {
            component->MarkDestroyed();
            if (Behaviour* behaviour = AsBehaviour(component.get())) {
                woken_.Remove(behaviour);
            }
        }
        Bury(*doomedObject);
    }
    deferral.RethrowFirst();
}

void World::Bury(GameObject& object) {
    Scene& scene = *object.scene_;
    auto entry = scene.objects_.find(&object);
    graveyard_.push_back(std::move(entry->second));
    scene.objects_.erase(entry);
}

void World::ReleaseGraveyard() noexcept {
    // Destructors of buried objects never call back into the world, but a swap keeps even that safe. The
    // order lets a component's destructor still find its transform and the objects above it: components
    // destroyed on their own first (their objects, buried or not, are still whole), then game objects last
    // buried first, as a destruction buries an object before its descendants.
    while (!graveyard_.empty()) {
        std::vector<std::unique_ptr<Object>> buried;
        buried.swap(graveyard_);
        for (std::unique_ptr<Object>& entry : buried) {
            if (dynamic_cast<Component*>(entry.get()) != nullptr) {
                entry.reset();
            }
        }
        while (!buried.empty()) {
            buried.pop_back();
        }
    }
}

void World::ProcessDeferredDestroys() {
    const Pin pin(*this);
    Guard::Deferral deferral;
    for (int round = 0; round < kMaxRounds && !destroyQueue_.empty(); ++round) {
        const double now = Time::timeAsDouble();
        // Delayed destroys wait in the queue; a frame in which none is due does not go through them.
        if (earliestDue_ > now) {
            break;
        }
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        earliestDue_ = std::numeric_limits<double>::infinity();
        for (const PendingDestroy& entry : destroyQueue_) {
            if (entry.due <= now) {
                due.push_back(entry);
            } else {
                earliestDue_ = std::min(earliestDue_, entry.due);
                later.push_back(entry);
            }
        }
        destroyQueue_ = std::move(later);
        for (const PendingDestroy& entry : due) {
            DestroyImmediate(entry.target.Get());
        }
    }
    deferral.RethrowFirst();
}

} // namespace Engine::Detail
