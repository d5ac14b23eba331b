#pragma once
// Collider: the base of the collision shapes. A collider is in the physics world while it is enabled and its object
// is active in the hierarchy (Physics.h has the world's rules); disabling it takes it out of queries and pairs at
// once. A trigger senses what it touches (OnTriggerEnter / OnTriggerExit) and pushes nothing; a solid shape
// collides.
//
// Content fields: "isTrigger" (bool), "enabled".
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <cstdint>

namespace Engine {

class Rigidbody;

namespace Detail {
class PhysicsWorld;
} // namespace Detail

class Collider : public Behaviour {
public:
    BRINDLE_OBJECT(Collider)

    bool isTrigger() const noexcept { return isTrigger_; }
    void SetIsTrigger(bool value);

    // The nearest enabled Rigidbody on this object or above it that is active in the hierarchy; nullptr when
    // there is none (the collider is static).
    Rigidbody* attachedRigidbody() const;

protected:
    Collider() = default;

    void OnEnable() override;
    void OnDisable() override;

    // Tells the physics world that the shape's geometry changed: it is rebuilt before the next step or query.
    void ShapeChanged() noexcept;

private:
    friend class Detail::PhysicsWorld;

    bool isTrigger_ = false;
    // Bumped by every change of the shape's geometry or kind; the world rebuilds what it made from an older one.
    std::uint64_t revision_ = 0;

    BRINDLE_FIELDS(Collider, ::Runtime::Detail::MakeField<BrindleSelf>("isTrigger", &BrindleSelf::isTrigger_, Private,
                                                                       SerializedPrivate))
};
BRINDLE_TYPE(Collider, "Engine", "Collider", Abstract);

} // namespace Engine
