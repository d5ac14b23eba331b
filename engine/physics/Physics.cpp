/*
 * Checks the arguments of queries and pair settings, then forwards to the one PhysicsWorld, which
 * holds the settings and the ignored pairs; nothing is stored here. The single-hit Raycast goes
 * through RaycastNonAlloc, so both share one distance check and one search. A bad argument throws
 * before the world is asked for, so a rejected call changes nothing.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "runtime/Errors.h"

#include <cmath>

namespace Engine {
namespace {

void CheckDistance(float maxDistance) {
    // NaN needs its own test because NaN < 0 is false. Infinity passes both tests.
    if (std::isnan(maxDistance) || maxDistance < 0.0F) {
        throw Runtime::ArgumentOutOfRangeError("maxDistance", "A query's distance must be 0 or more.");
    }
}

} // namespace

Vector3 Physics::gravity() {
    return Detail::PhysicsWorld::Get().gravity();
}

void Physics::SetGravity(const Vector3& value) {
    Detail::PhysicsWorld::Get().SetGravity(value);
}

bool Physics::queriesHitTriggers() {
    return Detail::PhysicsWorld::Get().queriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool value) {
    Detail::PhysicsWorld::Get().SetQueriesHitTriggers(value);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, std::int32_t layerMask,
                             QueryTriggerInteraction triggers) {
    CheckDistance(maxDistance);
    return Detail::PhysicsWorld::Get().Raycast(ray.origin(), ray.direction(), results, maxDistance, layerMask,
                                               triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    // The span covers the caller's own hit, so the result is written straight into it.
    return RaycastNonAlloc(ray, std::span<RaycastHit>(&hit, 1), maxDistance, layerMask, triggers) > 0;
}

int Physics::BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                             std::span<RaycastHit> results, const Quaternion& orientation, float maxDistance,
                             std::int32_t layerMask, QueryTriggerInteraction triggers) {
    // Written as a negated >= so that NaN fails too: with (1, NaN, 1) the middle comparison is
    // false and the call throws, where a test for < 0 would let it through.
    if (!(halfExtents.x >= 0.0F && halfExtents.y >= 0.0F && halfExtents.z >= 0.0F)) {
        throw Runtime::ArgumentOutOfRangeError("halfExtents", "A box's half extents must be 0 or more.");
    }
    CheckDistance(maxDistance);
    return Detail::PhysicsWorld::Get().BoxCast(center, halfExtents, direction, results, orientation, maxDistance,
                                               layerMask, triggers);
}

void Physics::IgnoreCollision(Collider* collider1, Collider* collider2, bool ignore) {
    if (collider1 == nullptr) {
        throw Runtime::ArgumentNullError("collider1");
    }
    if (collider2 == nullptr) {
        throw Runtime::ArgumentNullError("collider2");
    }
    Detail::PhysicsWorld::Get().IgnoreCollision(*collider1, *collider2, ignore);
}

bool Physics::GetIgnoreCollision(const Collider* collider1, const Collider* collider2) {
    if (collider1 == nullptr) {
        throw Runtime::ArgumentNullError("collider1");
    }
    if (collider2 == nullptr) {
        throw Runtime::ArgumentNullError("collider2");
    }
    // The world orders the two ids before the lookup, so ids (9, 4) and (4, 9) find the same
    // entry.
    return Detail::PhysicsWorld::Get().IsIgnored(collider1->GetInstanceID(), collider2->GetInstanceID());
}

} // namespace Engine
