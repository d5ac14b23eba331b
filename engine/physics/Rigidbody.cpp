/*
 * Stores a body's settings and passes its changes to the PhysicsWorld when there is one. Velocity
 * reads ask the world first and fall back to the stored values. Forces are summed in the pending
 * fields, and the world is told that they wait for the next step.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <cmath>

namespace Engine {

BRINDLE_COMPONENT(Rigidbody);

void Rigidbody::Changed() noexcept {
    ++revision_;
    if (Detail::PhysicsWorld* world = Detail::PhysicsWorld::TryGet()) {
        world->SettingsChanged();
    }
}

void Rigidbody::SetMass(float value) {
    // The negated comparison rejects NaN along with 0 and negatives; isfinite then rejects
    // infinity.
    if (!(value > 0.0F) || !std::isfinite(value)) {
        throw Runtime::ArgumentOutOfRangeError("value", "A body's mass must be above 0.");
    }
    mass_ = value;
    Changed();
}

void Rigidbody::SetDrag(float value) {
    // The argument order matters: std::max returns its first argument when the comparison is
    // false, so NaN becomes 0 just as a negative value does.
    drag_ = std::max(0.0F, value);
    Changed();
}

void Rigidbody::SetAngularDrag(float value) {
    angularDrag_ = std::max(0.0F, value);
    Changed();
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity_ = value;
    Changed();
}

void Rigidbody::SetIsKinematic(bool value) {
    isKinematic_ = value;
    Changed();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    constraints_ = value;
    Changed();
}

Vector3 Rigidbody::velocity() const {
    Vector3 linear;
    Vector3 angular;
    if (Detail::PhysicsWorld* world = Detail::PhysicsWorld::TryGet();
        world != nullptr && world->Velocities(*this, linear, angular)) {
        return linear;
    }
    return velocity_;
}

void Rigidbody::SetVelocity(const Vector3& value) {
    velocity_ = value;
    if (Detail::PhysicsWorld* world = Detail::PhysicsWorld::TryGet()) {
        // The world takes both velocities at once, so the current angular one is read back and
        // passed along to keep it.
        world->SetVelocities(*this, value, angularVelocity());
    }
}

Vector3 Rigidbody::angularVelocity() const {
    Vector3 linear;
    Vector3 angular;
    if (Detail::PhysicsWorld* world = Detail::PhysicsWorld::TryGet();
        world != nullptr && world->Velocities(*this, linear, angular)) {
        return angular;
    }
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
    angularVelocity_ = value;
    if (Detail::PhysicsWorld* world = Detail::PhysicsWorld::TryGet()) {
        world->SetVelocities(*this, velocity(), value);
    }
}

void Rigidbody::AddForceAt(const Vector3& force, const Vector3& lever, ForceMode mode) {
    // The test is made at the call: a force dropped here is not applied if the body becomes
    // dynamic later.
    if (!isDynamic()) {
        return;
    }
    const Vector3 torque = Vector3::Cross(lever, force);
    switch (mode) {
    case ForceMode::Force:
        pendingForce_ += force;
        pendingTorque_ += torque;
        break;
    case ForceMode::Acceleration:
        // The pending sums are forces, so an acceleration is scaled by the mass at the call: 3 on
        // a mass of 2 adds 6. A later SetMass does not rescale it.
        pendingForce_ += force * mass_;
        pendingTorque_ += torque * mass_;
        break;
    case ForceMode::Impulse:
        pendingImpulse_ += force;
        pendingAngularImpulse_ += torque;
        break;
    case ForceMode::VelocityChange:
        pendingImpulse_ += force * mass_;
        pendingAngularImpulse_ += torque * mass_;
        break;
    }
    if (Detail::PhysicsWorld* world = Detail::PhysicsWorld::TryGet()) {
        world->ForcesPending(*this);
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    AddForceAt(force, Vector3::zero, mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    if (!isDynamic() || !isActiveAndEnabled()) {
        return;
    }
    Vector3 low = transform()->position();
    Vector3 high = low;
    Detail::PhysicsWorld::Get().BodyBounds(*this, low, high);
    const Vector3 center = (low + high) * 0.5F;
    // Clamps the explosion's position to the bounds on each axis. A position inside them is its
    // own nearest point, giving distance 0 and full strength.
    const Vector3 nearest = Vector3::Max(low, Vector3::Min(high, explosionPosition));
    const float distance = Vector3::Distance(nearest, explosionPosition);
    if (explosionRadius > 0.0F && distance > explosionRadius) {
        return;
    }
    // With radius 10 and distance 4 the strength is 0.6, so a force of 500 pushes with 300.
    const float strength = explosionRadius > 0.0F ? 1.0F - distance / explosionRadius : 1.0F;
    // Only the direction uses the lowered position; strength and lever keep the real one.
    Vector3 direction = center - (explosionPosition - Vector3::up * upwardsModifier);
    // An explosion exactly at the centre has no direction to normalise, so it pushes up.
    direction = direction.sqrMagnitude() > 0.0F ? direction.normalized() : Vector3::up;
    AddForceAt(direction * (explosionForce * strength), nearest - center, mode);
}

void Rigidbody::OnEnable() {
    Detail::PhysicsWorld::Get().Add(*this);
}

void Rigidbody::OnDisable() {
    // Without a world there is nothing to leave, and TryGet avoids demanding one as OnEnable does.
    if (Detail::PhysicsWorld* world = Detail::PhysicsWorld::TryGet()) {
        world->Remove(*this);
    }
}

} // namespace Engine
