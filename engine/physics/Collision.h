#pragma once
// Collision and ContactPoint: what OnCollisionEnter is told about the pair that began (Physics.h).
//
// Thread: the main thread only.

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

#include <vector>

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;
    // Points away from the other shape, into the receiver's.
    Vector3 normal;
    // Negative while the shapes overlap.
    float separation = 0.0F;
};

class Collision {
public:
    // The other side of the pair: its shape, and its body (none for a static shape).
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    // The receiver's own shape of the pair.
    Ref<Collider> thisCollider;
    std::vector<ContactPoint> contacts;
    // The other side's velocity minus the receiver's, at the start of the step.
    Vector3 relativeVelocity;

    // The other side's body object, its collider's object without a body; nullptr when gone.
    GameObject* gameObject() const;
    Transform* transform() const;
};

} // namespace Engine
