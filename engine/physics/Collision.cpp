/*
 * Looks up the other side's object and transform from the stored handles at each call, so a handle
 * emptied by destruction leads to the fallback or nullptr.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

GameObject* Collision::gameObject() const {
    if (const Rigidbody* body = rigidbody.Get()) {
        return body->gameObject();
    }
    const Collider* shape = collider.Get();
    return shape != nullptr ? shape->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    GameObject* object = gameObject();
    return object != nullptr ? object->transform() : nullptr;
}

} // namespace Engine
