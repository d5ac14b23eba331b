#pragma once
// Rigidbody: makes its object and the colliders below it (those with no nearer body) one body of the simulation
// (Physics.h has the rules for dynamic, kinematic and frozen bodies).
//
// A body is a Behaviour: it takes part while it is enabled and its object is active in the hierarchy; a disabled
// body leaves its colliders static. Added at run time above existing colliders, it takes them over at the next
// step or query.
//
// Forces. AddForce and AddExplosionForce act at the next fixed step: ForceMode::Force and Acceleration over that
// step's length (Time::fixedDeltaTime), so a shorter step in slow motion gives a smaller change of velocity;
// Impulse and VelocityChange at once, whatever the step. Kinematic and fully frozen bodies take no forces, and a
// frozen axis takes no part of one. An explosion pushes away from its position, through the centre of the body's
// shapes' bounds, with a strength falling linearly from full at the position to 0 at the radius (a radius of 0:
// full strength at any distance); it acts at the point of those bounds nearest to the explosion, so it also sets
// the body turning. An upwards modifier moves the explosion's position that far down for the direction, which
// throws bodies upwards; 0 leaves it.
//
// Under a dynamic body with several solid colliders, Physics::IgnoreCollision between one of them and another
// shape stops the calls for that pair but not the push between the body and that shape.
//
// Content fields: "mass" (1), "drag" (0), "angularDrag" (0.05), "useGravity" (true), "isKinematic" (false),
// "constraints" (a RigidbodyConstraints name or number).
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"
#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <cstdint>

namespace Engine {

namespace Detail {
class PhysicsWorld;
} // namespace Detail

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };
BRINDLE_ENUM(ForceMode, "Engine", "ForceMode", Force, Impulse, VelocityChange, Acceleration);

// Axes the simulation leaves alone (a bit set).
enum class RigidbodyConstraints : std::int32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
BRINDLE_ENUM(RigidbodyConstraints, "Engine", "RigidbodyConstraints", None, FreezePositionX, FreezePositionY,
             FreezePositionZ, FreezeRotationX, FreezeRotationY, FreezeRotationZ, FreezePosition, FreezeRotation,
             FreezeAll);

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasAll(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flags)) == static_cast<std::int32_t>(flags);
}

class Rigidbody final : public Behaviour {
public:
    BRINDLE_OBJECT(Rigidbody)

    Rigidbody() = default;

    float mass() const noexcept { return mass_; }
    // Above 0, else Runtime::ArgumentOutOfRangeError ("value").
    void SetMass(float value);
    float drag() const noexcept { return drag_; }
    void SetDrag(float value);
    float angularDrag() const noexcept { return angularDrag_; }
    void SetAngularDrag(float value);
    bool useGravity() const noexcept { return useGravity_; }
    void SetUseGravity(bool value);
    bool isKinematic() const noexcept { return isKinematic_; }
    void SetIsKinematic(bool value);
    RigidbodyConstraints constraints() const noexcept { return constraints_; }
    void SetConstraints(RigidbodyConstraints value);

    // World space. Setting them on a kinematic or frozen body is kept for when it becomes dynamic.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& value);
    // Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& value);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0F, ForceMode mode = ForceMode::Force);

    // Dynamic: not kinematic and not frozen on every axis.
    bool isDynamic() const noexcept { return !isKinematic_ && !HasAll(constraints_, RigidbodyConstraints::FreezeAll); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Detail::PhysicsWorld;

    // Called by every setter that changes how the body is simulated.
    void Changed() noexcept;

    float mass_ = 1.0F;
    float drag_ = 0.0F;
    float angularDrag_ = 0.05F;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

    // Kept while the body is not simulated; the simulation's own values otherwise.
    Vector3 velocity_;
    Vector3 angularVelocity_;
    // Asked for since the last step, world space: a force and its torque about the body's centre (over the
    // step), and a change of momentum and of angular momentum (at once).
    void AddForceAt(const Vector3& force, const Vector3& lever, ForceMode mode);
    Vector3 pendingForce_;
    Vector3 pendingTorque_;
    Vector3 pendingImpulse_;
    Vector3 pendingAngularImpulse_;
    std::uint64_t revision_ = 0;

    BRINDLE_FIELDS(Rigidbody,
                   ::Runtime::Detail::MakeField<BrindleSelf>("mass", &BrindleSelf::mass_, Private, SerializedPrivate),
                   ::Runtime::Detail::MakeField<BrindleSelf>("drag", &BrindleSelf::drag_, Private, SerializedPrivate),
                   ::Runtime::Detail::MakeField<BrindleSelf>("angularDrag", &BrindleSelf::angularDrag_, Private,
                                                             SerializedPrivate),
                   ::Runtime::Detail::MakeField<BrindleSelf>("useGravity", &BrindleSelf::useGravity_, Private,
                                                             SerializedPrivate),
                   ::Runtime::Detail::MakeField<BrindleSelf>("isKinematic", &BrindleSelf::isKinematic_, Private,
                                                             SerializedPrivate),
                   ::Runtime::Detail::MakeField<BrindleSelf>("constraints", &BrindleSelf::constraints_, Private,
                                                             SerializedPrivate))
};
BRINDLE_TYPE(Rigidbody, "Engine", "Rigidbody");

} // namespace Engine
