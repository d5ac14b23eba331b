#pragma once
// The physics module: collision shapes, rigid bodies, contact and trigger calls, ray casts and box sweeps, on
// Bullet (libbullet, single precision) behind our own components.
//
// Main types:
//   Collider            the base of the collision shapes (a Behaviour: enabled, trigger or solid)
//   BoxCollider         a box by centre and size, fitted to the object's mesh bounds when it is added
//   MeshCollider        a mesh: its convex hull (convex) or its triangles (a static or kinematic shape)
//   Rigidbody           mass, kinematic flag, gravity, frozen axes, velocities, forces and explosions
//   Physics             the queries, the global settings and per-pair ignoring (this file)
//   RaycastHit          one hit of a query; Collision and ContactPoint, the payload of OnCollisionEnter
//
// The world. The scene is the truth and Bullet a mirror of it: every enabled collider of an object active in the
// hierarchy is in the physics world from its OnEnable to its OnDisable, so a switched-off shape leaves queries at
// once. Before every fixed step and every query the mirror is brought up to date with the scene (shapes made or
// changed since, poses, parents, bodies added or removed), so queries see this frame's poses and shapes without
// waiting for a step. A collider belongs to the nearest enabled Rigidbody on its object or above it (its
// attachedRigidbody); that body moves it. Without a body a collider is static: it goes wherever its transform is
// put, as a teleport.
//
// Bodies. A dynamic body (not kinematic, not frozen on every axis) is moved by the simulation, which writes its
// pose back into its transform after each step; a pose that game code set since is taken as a teleport. A
// kinematic body and a body frozen on every position and rotation axis never move by physics: their shapes follow
// their transforms (and so their parents). Both push dynamic bodies they meet. A frozen body still counts as
// non-kinematic for contacts.
//
// Fixed steps. The FixedPhysics phase of each fixed step (Loop.h) brings the mirror up to date, applies the
// forces and velocity changes asked for since the last step, advances the simulation by Time::fixedDeltaTime and
// writes the dynamic bodies' poses back; the FixedContacts phase of the same step, after every FixedUpdate, makes
// the contact and trigger calls the step found. At time scale 0 there are no steps, so nothing moves and no call
// is made; a step of length 0 is never simulated.
//
// Which pairs make calls (Behaviour.h delivers them, guarded, to the enabled behaviours of the receiving object):
// - A trigger pair is two touching shapes of which at least one is a trigger. It needs no body: a trigger on an
//   object without a body senses static shapes too. OnTriggerEnter when the pair begins and OnTriggerExit when it
//   ends go to each side: a trigger shape's own object, the other side's body object (its own object when it has
//   no body), each naming the other side's collider. A pair ends when the shapes stop touching, and when either
//   shape is switched off (disabled, its object deactivated, made solid, or the pair ignored): the exit comes in
//   the next fixed step. A shape that is destroyed ends its pairs silently, since the shape a call would name is
//   gone. Nothing else ends a pair: changing a shape's size or mesh, or moving it to another body, keeps it, so
//   the shapes the slicer cuts every frame make no storm of exits and enters.
// - A collision pair is two touching solid shapes of which at least one belongs to a non-kinematic body (dynamic
//   or frozen). OnCollisionEnter, when the pair begins, goes to each side's body object (its own object without a
//   body), with the other side's collider. Two shapes of the same body never pair.
// - Within a step the calls come in a fixed order: ended pairs first, then the new pairs in the order in which the
//   moving shape met them (the shorter way from where it stood at the previous step to the contact first), then
//   by the shapes' instance ids; each pair's calls go to the side with the lower instance id first.
//
// Queries write into the caller's buffer and return the number of hits; each shape is reported once, at its
// nearest hit; the hits come in order of distance (then collider instance id) and a buffer that is too short keeps
// the nearest. A distance of +infinity means no limit. The layer mask selects shapes by their object's layer
// (Physics::DefaultRaycastLayers leaves out "Ignore Raycast"); whether triggers count follows the global
// queriesHitTriggers unless the query says otherwise. A box sweep reports a shape that the box overlaps where it
// starts with distance 0, the normal against the direction of the sweep, and as the point the contact point
// nearest to the box's centre. Trigger volumes that sense a flying object but must not stop rays aimed at what
// they guard belong on the "Ignore Raycast" layer. RaycastHit's triangleIndex and textureCoord come from the hit
// triangle of a non-convex MeshCollider (-1 and zero otherwise).
//
// Settings (gravity, queriesHitTriggers, the ignored pairs) belong to the running Loop: a new Loop starts at the
// defaults (gravity (0, -9.81, 0), queriesHitTriggers true, no pair ignored).
//
// Thread: the main thread only. Every operation here needs a running Loop.

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <limits>
#include <span>

namespace Engine {

class Collider;

// Whether a query meets trigger shapes: as Physics::queriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

class Physics {
public:
    static constexpr std::int32_t IgnoreRaycastLayer = 1 << 2;
    static constexpr std::int32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr std::int32_t AllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static Vector3 gravity();
    static void SetGravity(const Vector3& value);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    // Every shape the ray meets within maxDistance, into results. Runtime::ArgumentOutOfRangeError ("maxDistance")
    // for a negative or NaN distance.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = kInfinity,
                               std::int32_t layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hit only; false when there is none.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        std::int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every shape a box meets as it moves from center along direction (normalised) by up to maxDistance, turned by
    // orientation, into results. Runtime::ArgumentOutOfRangeError ("halfExtents") for a negative extent,
    // ("maxDistance") for a negative or NaN distance; a zero direction reports the shapes the box overlaps.
    static int BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                               std::span<RaycastHit> results, const Quaternion& orientation = Quaternion::identity,
                               float maxDistance = kInfinity, std::int32_t layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Makes the two shapes pass through each other and make no calls (ignore), or pair again (false). A pair
    // that was touching ends as if the shapes had parted. Runtime::ArgumentNullError for a null collider.
    static void IgnoreCollision(Collider* collider1, Collider* collider2, bool ignore = true);
    static bool GetIgnoreCollision(const Collider* collider1, const Collider* collider2);
};

} // namespace Engine
