/*
 * Enters the collider into the physics world on enable, takes it out on disable, and reports
 * changes by raising a revision number and notifying the world if one exists.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace Engine {

void Collider::SetIsTrigger(bool value) {
    if (isTrigger_ != value) {
        isTrigger_ = value;
        ShapeChanged();
    }
}

void Collider::ShapeChanged() noexcept {
    ++revision_;
    if (Detail::PhysicsWorld* world = Detail::PhysicsWorld::TryGet()) {
        world->SettingsChanged();
    }
}

Rigidbody* Collider::attachedRigidbody() const {
    // The walk starts at this object, so its own body wins over a parent's; an inactive body is
    // passed over for one higher up.
    for (const Transform* node = transform(); node != nullptr; node = node->parent()) {
        for (Rigidbody* body : node->gameObject()->GetComponents<Rigidbody>()) {
            if (body->isActiveAndEnabled()) {
                return body;
            }
        }
    }
    return nullptr;
}

void Collider::OnEnable() {
    Detail::PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    if (Detail::PhysicsWorld* world = Detail::PhysicsWorld::TryGet()) {
        world->Remove(*this);
    }
}

} // namespace Engine
