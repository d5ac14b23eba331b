// Ray casts and box sweeps (see the index in PhysicsWorld.h).

#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace Engine::Detail {
namespace {

// One shape's nearest hit while a query collects them.
struct Found {
    // How far the query has travelled at the hit, in world units: Bullet's fraction times the
    // query length. It stays 0 for a shape that a box overlaps at its start.
    float distance = 0.0F;
    btVector3 point;
    btVector3 normal;
    // Triangle number in a concave mesh, counted through all its submeshes; -1 means there is none
    // to report.
    int triangle = -1;
    // Set only by the overlap pass of BoxCast. Once it is true, Keep ignores every sweep hit on
    // the same shape, so the start contact stands.
    bool overlapping = false;
};

} // namespace

// Decides whether one shape takes part in a query. A collider without a usable mesh has no Bullet
// shape, because BuildShape leaves the pointer null, so it is turned away before its layer is
// looked at.
bool PhysicsWorld::Accepts(const ShapeEntry& entry, std::int32_t layerMask, bool hitTriggers) const {
    if (!entry.shape || (entry.trigger && !hitTriggers)) {
        return false;
    }
    // The layer is cut to 0..31 so the shift stays within 32 bits: layer 3 gives bit value 8, and
    // layer 33 would count as layer 1. Unsigned arithmetic keeps layer 31 clear of the sign bit.
    const auto bit = static_cast<std::uint32_t>(1)
                     << static_cast<std::uint32_t>(entry.collider->gameObject()->layer() & 31);
    return (static_cast<std::uint32_t>(layerMask) & bit) != 0;
}

// The coarse filter for Bullet's broadphase. A body passes as soon as one of its solids is wanted,
// so the callbacks must still run Accepts on the exact shape they resolve; otherwise a body's
// unwanted solids would be reported with the wanted one.
bool PhysicsWorld::AcceptsObject(const btCollisionObject* object, std::int32_t layerMask, bool hitTriggers) const {
    if (const ShapeEntry* shape = AsShape(object)) {
        return Accepts(*shape, layerMask, hitTriggers);
    }
    if (const BodyEntry* body = AsBody(object)) {
        return std::any_of(body->solids.begin(), body->solids.end(),
                           [&](const ShapeEntry* solid) { return Accepts(*solid, layerMask, hitTriggers); });
    }
    return false;
}

float PhysicsWorld::FarDistance(const btVector3& origin) const {
    // "No limit" ends past the farthest corner of everything in the world, which keeps Bullet's fractions exact.
    btVector3 low;
    btVector3 high;
    // These bounds span the whole broadphase, so the result depends on what is in the world at the
    // time; callers run Sync before asking.
    broadphase_->getBroadphaseAabb(low, high);
    btScalar farthest = 0.0F;
    for (int corner = 0; corner < 8; ++corner) {
        // The three low bits of the counter pick low or high for x, y and z. Corner 5, binary 101,
        // is high x, low y, high z.
        const btVector3 point((corner & 1) != 0 ? high.x() : low.x(), (corner & 2) != 0 ? high.y() : low.y(),
                              (corner & 4) != 0 ? high.z() : low.z());
        farthest = std::max(farthest, point.distance(origin));
    }
    // The extra unit puts the end beyond the last corner, and keeps the length above zero even
    // when the bounds shrink to the origin itself.
    return farthest + 1.0F;
}

// Interpolates the mesh's texture coordinates at a hit point. It works on the index and vertex
// copies that BuildShape stored, and returns a zero coordinate when the shape, the triangle or the
// uv data cannot supply one.
Vector2 PhysicsWorld::TextureCoord(const ShapeEntry& entry, int triangle, const btVector3& worldPoint) {
    // The last index needed is triangle * 3 + 2, so triangle 4 needs entries 12 to 14. The sign
    // test comes before the cast to an unsigned type, where -1 would become a huge number.
    if (!entry.concave || !entry.mesh || entry.mesh->uv().empty() || triangle < 0 ||
        static_cast<std::size_t>(triangle) * 3 + 2 >= entry.meshIndices.size()) {
        return {};
    }
    const std::vector<Vector2>& uv = entry.mesh->uv();
    const auto corner = [&](int k) { return entry.meshIndices[static_cast<std::size_t>(triangle) * 3 + k]; };
    const auto vertex = [&](int index) {
        const auto at = static_cast<std::size_t>(index) * 3;
        return btVector3(entry.meshVertices[at], entry.meshVertices[at + 1], entry.meshVertices[at + 2]);
    };
    // A mesh may hold fewer texture coordinates than vertices, so the largest corner index is
    // checked before any lookup.
    if (static_cast<std::size_t>(std::max({corner(0), corner(1), corner(2)})) >= uv.size()) {
        return {};
    }
    // The point in the mesh's own (unscaled) space, then its barycentric weights in the triangle.
    btVector3 local = entry.pose.inverse() * worldPoint;
    // BuildShape keeps the vertices unscaled and gives the scale to the Bullet shape, so the scale
    // is divided out here. The tiny addend prevents a division by zero on a flattened axis and is
    // lost in rounding at ordinary scales.
    local = local / (ToBullet(entry.scale).absolute() + btVector3(1e-30F, 1e-30F, 1e-30F));
    const btVector3 a = vertex(corner(0));
    const btVector3 ab = vertex(corner(1)) - a;
    const btVector3 ac = vertex(corner(2)) - a;
    const btVector3 ap = local - a;
    const btScalar d00 = ab.dot(ab);
    const btScalar d01 = ab.dot(ac);
    const btScalar d11 = ac.dot(ac);
    const btScalar d20 = ap.dot(ab);
    const btScalar d21 = ap.dot(ac);
    // This is the squared length of the cross product of the two edges. It is zero when the
    // corners lie on one line, where no weights exist and the first corner's coordinate is used.
    const btScalar denominator = d00 * d11 - d01 * d01;
    if (denominator == 0.0F) {
        return uv[static_cast<std::size_t>(corner(0))];
    }
    // With edges (1,0,0) and (0,1,0) and the point (0.25,0.5,0) from the first corner, the
    // denominator is 1, v is 0.25, w is 0.5, and u is left with 0.25.
    const float v = (d11 * d20 - d01 * d21) / denominator;
    const float w = (d00 * d21 - d01 * d20) / denominator;
    const float u = 1.0F - v - w;
    return uv[static_cast<std::size_t>(corner(0))] * u + uv[static_cast<std::size_t>(corner(1))] * v +
           uv[static_cast<std::size_t>(corner(2))] * w;
}

namespace {

// Keeps a hit of a shape unless one as near or nearer (or an overlap at the start) is kept already; the normal is
// turned to face against the query's direction.
template <class Entry>
void Keep(std::unordered_map<Entry*, Found>& found, Entry* entry, float distance, const btVector3& point,
          btVector3 normal, const btVector3& along, int triangle) {
    // Bullet can report one shape many times, for instance once per mesh triangle. On a tie the
    // first report stays.
    const auto known = found.find(entry);
    if (known != found.end() && (known->second.overlapping || known->second.distance <= distance)) {
        return;
    }
    if (normal.dot(along) > 0.0F) {
        normal = -normal;
    }
    Found& hit = found[entry];
    hit.distance = distance;
    hit.point = point;
    // A zero normal is stored as it is, since normalizing it would divide by zero.
    hit.normal = normal.length2() > 0.0F ? normal.normalized() : normal;
    // For convex shapes the index is no mesh triangle, so it is dropped here.
    hit.triangle = entry->concave ? triangle : -1;
}

// The found hits in the query's order (distance, then collider instance id), as many as fit.
template <class Entry>
int Deliver(std::unordered_map<Entry*, Found>& found, std::span<RaycastHit> results,
            Vector2 (*textureCoord)(const Entry&, int, const btVector3&)) {
    std::vector<std::pair<Entry*, Found>> hits(found.begin(), found.end());
    // The map has no dependable order, so ties need the id to make results repeatable. Sorting
    // comes before the cut to the span's size, which therefore drops the farthest hits.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
        if (a.second.distance != b.second.distance) {
            return a.second.distance < b.second.distance;
        }
        return a.first->id < b.first->id;
    });
    const std::size_t count = std::min(hits.size(), results.size());
    // Slots past the returned count are left untouched, so callers must read only that many.
    for (std::size_t i = 0; i < count; ++i) {
        const auto& [entry, hit] = hits[i];
        RaycastHit& out = results[i];
        out.point = FromBullet(hit.point);
        out.normal = FromBullet(hit.normal);
        out.distance = hit.distance;
        out.triangleIndex = entry->concave ? hit.triangle : -1;
        out.textureCoord = entry->concave ? textureCoord(*entry, hit.triangle, hit.point) : Vector2();
        out.collider = entry->handle;
    }
    return static_cast<int>(count);
}

} // namespace

int PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                          float maxDistance, std::int32_t layerMask, QueryTriggerInteraction triggers) {
    // Must run before the bounds or the Bullet world are read, so the query sees the current
    // colliders.
    Sync();
    const bool hitTriggers = triggers == QueryTriggerInteraction::UseGlobal
                                 ? queriesHitTriggers_
                                 : triggers == QueryTriggerInteraction::Collide;
    const btVector3 from = ToBullet(origin);
    const btVector3 along = ToBullet(direction);
    // An infinite maxDistance becomes a finite length here; Bullet needs a real end point.
    const float length = std::min(maxDistance, FarDistance(from));
    // Written as a negated comparison so that a NaN length is refused along with zero and negative
    // ones. A zero direction cannot be normalized below.
    if (results.empty() || !(length > 0.0F) || along.length2() == 0.0F) {
        return 0;
    }

    struct Callback final : btCollisionWorld::RayResultCallback {
        const PhysicsWorld* world = nullptr;
        std::int32_t mask = 0;
        bool triggers = false;
        float length = 0.0F;
        btVector3 from;
        btVector3 to;
        std::unordered_map<ShapeEntry*, Found> found;

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return world->AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
            // Bullet uses this field for the triangle of a mesh or the child of a compound, and
            // leaves the info null for a plain convex shape. Resolve takes it to find the entry
            // that was hit.
            const int index = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
            ShapeEntry* entry = world->Resolve(result.m_collisionObject, index);
            if (entry == nullptr || !world->Accepts(*entry, mask, triggers)) {
                return m_closestHitFraction;
            }
            // A local normal needs only the rotation of the object, not its position.
            const btVector3 normal =
                normalInWorldSpace ? result.m_hitNormalLocal
                                   : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            // A fraction of 0.25 on a ray of length 40 gives distance 10, and the point is taken
            // at the same fraction between the two ends.
            Keep(found, entry, result.m_hitFraction * length, from.lerp(to, result.m_hitFraction), normal, to - from,
                 index);
            // Every hit is wanted, not only the nearest: the ray goes on to its end.
            return m_closestHitFraction;
        }
    } callback;
    callback.world = this;
    callback.mask = layerMask;
    callback.triggers = hitTriggers;
    callback.length = length;
    callback.from = from;
    // The direction is normalized so that its own length has no effect and fraction times length
    // is a true world distance.
    callback.to = from + along.normalized() * length;
    world_->rayTest(callback.from, callback.to, callback);
    return Deliver<ShapeEntry>(callback.found, results, &PhysicsWorld::TextureCoord);
}

// Works in two passes over one map: a contact test for what the box touches at its start, then a
// sweep for what it meets on the way. The order matters, because Keep relies on the overlaps being
// marked already.
int PhysicsWorld::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                          std::span<RaycastHit> results, const Quaternion& orientation, float maxDistance,
                          std::int32_t layerMask, QueryTriggerInteraction triggers) {
    Sync();
    const bool hitTriggers = triggers == QueryTriggerInteraction::UseGlobal
                                 ? queriesHitTriggers_
                                 : triggers == QueryTriggerInteraction::Collide;
    if (results.empty()) {
        return 0;
    }
    const btVector3 start = ToBullet(center);
    btVector3 along = ToBullet(direction);
    // A zero direction is allowed, unlike in Raycast: the length becomes 0, the sweep is skipped
    // and only the overlaps are reported.
    along = along.length2() > 0.0F ? along.normalized() : btVector3(0, 0, 0);
    const float length = along.length2() > 0.0F ? std::min(maxDistance, FarDistance(start)) : 0.0F;

    btBoxShape box(ToBullet(halfExtents));
    // Bullet takes the margin out of the box's inner extents, so it may not exceed the thinnest
    // half extent. A half extent of 0.0005 brings the margin down to 0.0005.
    box.setMargin(std::min({0.001F, halfExtents.x, halfExtents.y, halfExtents.z}));
    const btTransform startPose(ToBullet(orientation).normalized(), start);
    std::unordered_map<ShapeEntry*, Found> found;

    // What the box overlaps where it starts: distance 0, against the sweep, at the contact nearest the centre.
    btCollisionObject probe;
    probe.setCollisionShape(&box);
    probe.setWorldTransform(startPose);
    struct Overlaps final : btCollisionWorld::ContactResultCallback {
        const PhysicsWorld* world = nullptr;
        const btCollisionObject* probe = nullptr;
        std::int32_t mask = 0;
        bool triggers = false;
        btVector3 center;
        btVector3 normal;
        std::unordered_map<ShapeEntry*, Found>* found = nullptr;

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            return object != probe && world->AcceptsObject(object, mask, triggers);
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int /*part0*/,
                                 int index0, const btCollisionObjectWrapper* wrapper1, int /*part1*/,
                                 int index1) override {
            // Contact tests can also report near points across a small gap. Positive distance
            // means separated; zero or below means touching or sinking in.
            if (point.getDistance() > 0.0F) {
                return 0.0F;
            }
            // Bullet may pass the pair in either order, so the other object, its index and its
            // contact point must all be picked from the same side.
            const bool probeFirst = wrapper0->getCollisionObject() == probe;
            const btCollisionObject* other =
                probeFirst ? wrapper1->getCollisionObject() : wrapper0->getCollisionObject();
            ShapeEntry* entry = world->Resolve(other, probeFirst ? index1 : index0);
            if (entry == nullptr || !world->Accepts(*entry, mask, triggers)) {
                return 0.0F;
            }
            const btVector3 at = probeFirst ? point.getPositionWorldOnB() : point.getPositionWorldOnA();
            // The entry is created only after the shape was accepted. A new one starts as not
            // overlapping, so its first contact is always written; later ones replace it only when
            // nearer to the centre.
            Found& hit = (*found)[entry];
            if (hit.overlapping && hit.point.distance2(center) <= at.distance2(center)) {
                return 0.0F;
            }
            hit.overlapping = true;
            hit.distance = 0.0F;
            hit.point = at;
            // The sweep's reverse stands in for the contact normal; it is zero when the cast has
            // no direction.
            hit.normal = normal;
            hit.triangle = entry->concave ? (probeFirst ? index1 : index0) : -1;
            return 0.0F;
        }
    } overlaps;
    overlaps.world = this;
    overlaps.probe = &probe;
    overlaps.mask = layerMask;
    overlaps.triggers = hitTriggers;
    overlaps.center = start;
    overlaps.normal = -along;
    overlaps.found = &found;
    world_->contactTest(&probe, overlaps);

    if (length > 0.0F) {
        struct Sweep final : btCollisionWorld::ConvexResultCallback {
            const PhysicsWorld* world = nullptr;
            std::int32_t mask = 0;
            bool triggers = false;
            float length = 0.0F;
            btVector3 along;
            std::unordered_map<ShapeEntry*, Found>* found = nullptr;

            bool needsCollision(btBroadphaseProxy* proxy) const override {
                return world->AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask,
                                            triggers);
            }
            btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
                const int index = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
                ShapeEntry* entry = world->Resolve(result.m_hitCollisionObject, index);
                if (entry == nullptr || !world->Accepts(*entry, mask, triggers)) {
                    return m_closestHitFraction;
                }
                const btVector3 normal =
                    normalInWorldSpace
                        ? result.m_hitNormalLocal
                        : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
                // Despite its name, Bullet gives this hit point in world space, so it is stored
                // unchanged. The distance is how far the box moved, not how far the point is from
                // its centre: fraction 0.5 of length 8 is 4.
                Keep(*found, entry, result.m_hitFraction * length, result.m_hitPointLocal, normal, along, index);
                return m_closestHitFraction;
            }
        } sweep;
        sweep.world = this;
        sweep.mask = layerMask;
        sweep.triggers = hitTriggers;
        sweep.length = length;
        sweep.along = along;
        sweep.found = &found;
        // Both poses share one rotation, so the box slides without turning.
        const btTransform endPose(startPose.getRotation(), start + along * length);
        world_->convexSweepTest(&box, startPose, endPose, sweep, 0.0F);
    }
    // Overlaps have distance 0 and so sort ahead of hits met farther along the sweep.
    return Deliver<ShapeEntry>(found, results, &PhysicsWorld::TextureCoord);
}

} // namespace Engine::Detail
