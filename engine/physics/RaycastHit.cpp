/*
 * Finds the body and the transform through the collider handle when asked, so the answers reflect
 * the collider's attachment at the call and not at the query.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Rigidbody* RaycastHit::rigidbody() const {
    const Collider* shape = collider.Get();
    return shape != nullptr ? shape->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    if (const Rigidbody* body = rigidbody()) {
        return body->transform();
    }
    const Collider* shape = collider.Get();
    return shape != nullptr ? shape->transform() : nullptr;
}

} // namespace Engine
