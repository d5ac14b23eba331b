#pragma once
// PhysicsWorld: the Bullet mirror of the scene's colliders and bodies for the running Loop, its fixed step, its
// queries and the contact and trigger calls (Physics.h gives the rules game code sees). Internal to the physics
// module.
//
// Index: which file holds which job.
//   PhysicsWorld.cpp      the world's life, registration, bringing the mirror up to date (Sync), the fixed step
//   PhysicsShapes.cpp     Bullet shapes from colliders
//   PhysicsQueries.cpp    ray casts and box sweeps
//   PhysicsContacts.cpp   the pair rule, the pairs' state from step to step, and the calls it makes
//
// Life. The world is made on first use inside a Loop and registers its two frame hooks there; the hooks hold it,
// so it lives exactly as long as the Loop's hooks do, which outlive every object of the Loop (Loop.h destroys the
// objects first). A later Loop gets a new world with default settings.
//
// Mirror. Every registered collider has an entry. An entry whose collider belongs to a dynamic body (and is
// solid) is part of that body's btRigidBody (its shape, or a child of its compound shape); every other entry has
// a btCollisionObject of its own that Sync moves to the collider's pose. Sync re-derives everything from the scene
// (attachments, shapes by revision and scale, poses, teleports of dynamic bodies), so no change in the scene needs
// to tell the world about itself but the colliders' and bodies' enabling. The scale and pose of an entry, and the
// teleport and solid checks of a body, are looked at only when a transform they come from reports a change
// (Transform::worldPoseVersion). The rest of an entry is looked at only when it can have changed: after entries
// came or went, a parent changed anywhere (World::hierarchyRevision), a collider's shape or a body's settings
// changed (SettingsChanged), or a pair was refreshed; otherwise Sync compares one pose stamp per entry, so a scene
// at rest costs it next to nothing. A shape's scale counts as changed beyond a small share of it (PhysicsWorld.cpp),
// so the float noise of a turning chain of transforms rebuilds nothing.
//
// Sleep. A dynamic body at rest falls asleep as Bullet decides (a while below its speed thresholds) and costs
// nothing until it wakes; a sleeping pair keeps the contacts it had, so it stays touching and makes no new calls.
// A step refreshes the broadphase boxes of awake objects only, and the contact collection reads a manifold whose
// two objects sleep once, then stamps the pairs it held until a side wakes or the manifold is released (Bullet
// releases it when either object leaves the world), so a pair that goes with a sleeping shape ends as any other.
// Everything the engine does to a body wakes it: a pose set on its transform (by game code or a parent's move),
// a velocity, a force or impulse, a change of its settings or shapes (a rebuild makes it anew), a gravity change,
// and a touch by an awake body (Bullet's islands). A shape without a body (static, or following a kinematic or
// trigger-carrying body) never sleeps in Bullet's sense: it is tested against its neighbours in the step after it
// was placed or moved, and whenever such a shape or a body is placed, moved or taken out, the sleeping bodies
// around where it was and where it is wake (WakeAround), so nothing rests on a shape that left.
//
// Thread: the main thread only.

#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

class Collider;
class Collision;
class GameObject;
class Mesh;
class Rigidbody;

namespace Detail {

class PhysicsWorld {
public:
    // The world of the running Loop, made on first use; Runtime::InvalidOperationError without a Loop.
    static PhysicsWorld& Get();
    // The world of the running Loop if it was made, else nullptr.
    static PhysicsWorld* TryGet() noexcept;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Registration: from the components' OnEnable / OnDisable.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    Vector3 gravity() const noexcept { return gravity_; }
    void SetGravity(const Vector3& value);
    bool queriesHitTriggers() const noexcept { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool value) noexcept { queriesHitTriggers_ = value; }

    int Raycast(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results, float maxDistance,
                std::int32_t layerMask, QueryTriggerInteraction triggers);
    int BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                std::span<RaycastHit> results, const Quaternion& orientation, float maxDistance, std::int32_t layerMask,
                QueryTriggerInteraction triggers);
    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore);
    bool IsIgnored(std::int32_t a, std::int32_t b) const;

    // The simulation's velocities of a dynamic body that is simulated; false otherwise.
    bool Velocities(const Rigidbody& body, Vector3& linear, Vector3& angular) const;
    void SetVelocities(const Rigidbody& body, const Vector3& linear, const Vector3& angular);
    // A force or impulse was asked for on the body: the next step applies it.
    void ForcesPending(const Rigidbody& body);
    // A collider's shape or kind, or a body's settings, changed: the next Sync looks at every entry.
    void SettingsChanged() noexcept { syncAll_ = true; }
    // Whether the body is simulated and asleep (for tests and benchmarks).
    bool Sleeping(const Rigidbody& body) const;
    // How many Bullet shapes Sync has built from colliders in this world (for tests and benchmarks).
    std::uint64_t shapeBuilds() const noexcept { return shapeBuilds_; }
    // The world box of the body's shapes (after bringing the mirror up to date); false when it has none.
    bool BodyBounds(const Rigidbody& body, Vector3& min, Vector3& max);

    // The frame hooks' work (public for the hooks and tests).
    void Sync();
    void Step(float deltaTime);
    void DeliverContacts();

private:
    struct BodyEntry;

    // How the trigger flag and the body make the entry take part.
    enum class Placement { Static, Follower, InBody };

    struct ShapeEntry {
        ShapeEntry() = default;
        ShapeEntry(const ShapeEntry&) = delete;
        ShapeEntry& operator=(const ShapeEntry&) = delete;
        // The object first, then the shapes in the order they refer to each other.
        ~ShapeEntry() {
            object.reset();
            shape.reset();
            innerShape.reset();
            meshInterface.reset();
        }

        // What every Sync and step reads, side by side. The collider's transform (a component keeps its object, and
        // an object its transform, for life); its worldPoseVersion when Sync last looked at the entry's scale and
        // pose, and when RecordStepPositions last took its position.
        const Transform* transform = nullptr;
        std::uint64_t syncedPose = UINT64_MAX;
        std::uint64_t steppedPose = UINT64_MAX;

        Collider* collider = nullptr;
        Ref<Collider> handle;
        std::int32_t id = 0;

        // The shape as built, and what it was built from.
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btCollisionShape> innerShape;
        std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
        std::vector<btScalar> meshVertices;
        std::vector<int> meshIndices;
        // For texture coordinates of hits on a non-convex mesh.
        std::shared_ptr<const Mesh> mesh;
        bool concave = false;
        std::uint64_t builtRevision = UINT64_MAX;
        // The world scale the shape was built at; a scale within a small relative tolerance of it keeps the shape.
        Vector3 builtScale;
        bool builtAsHull = false;
        // The collider's frame relative to its transform (the box's centre), unscaled.
        Vector3 localCenter;
        Vector3 scale;

        // Where the entry stands.
        Placement placement = Placement::Static;
        BodyEntry* body = nullptr;
        bool trigger = false;
        std::unique_ptr<btCollisionObject> object;
        bool inWorld = false;
        btTransform pose;
        // Index among the body's solids (its compound's child), for InBody entries.
        int childIndex = -1;
        // The collider's world position at the end of the last step (at its registration before one).
        Vector3 stepPosition;
        // CachedBody's answer and the hierarchy and bodies revisions it was found at.
        BodyEntry* foundBody = nullptr;
        std::pair<std::uint64_t, std::uint64_t> bodyFoundAt{UINT64_MAX, UINT64_MAX};
    };

    struct BodyEntry {
        // What every Sync reads, side by side (the fields are described below).
        const Transform* transform = nullptr;
        std::uint64_t syncedPose = UINT64_MAX;
        bool dirty = true;
        bool solidsOnBody = true;

        Rigidbody* body = nullptr;
        Ref<Rigidbody> handle;
        std::int32_t id = 0;
        GameObject* object = nullptr;
        std::uint64_t builtRevision = UINT64_MAX;
        std::unique_ptr<btRigidBody> rigid;
        std::unique_ptr<btCompoundShape> compound;
        std::unique_ptr<btDefaultMotionState> motion;
        // The solid entries in the rigid body, in the order of their compound children.
        std::vector<ShapeEntry*> solids;
        // solidsOnBody: whether every solid is on the body's own transform (then the body's pose stamp is the
        // solids' too).
        // The body's transform relative to the rigid body's frame.
        btTransform offset;
        // The pose last written to (or read from) the body's transform.
        Vector3 writtenPosition;
        Quaternion writtenRotation;
        // syncedPose: the largest worldPoseVersion of the body's transform and its solids' when SyncBody last found
        // the rigid body matching them (UINT64_MAX: to be checked). dirty: to be built anew.
        // In forced_ (ForcesPending).
        bool forced = false;
    };

    // A pair of colliders by instance id, the lower first.
    using PairKey = std::pair<std::int32_t, std::int32_t>;
    struct PairKeyHash {
        std::size_t operator()(const PairKey& key) const noexcept {
            return std::hash<std::uint64_t>{}(
                (static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.first)) << 32U) |
                static_cast<std::uint32_t>(key.second));
        }
    };
    enum class PairKind { None, Trigger, Collision };

    // A touching pair as the last step left it, with the objects its calls went to. Held by node in pairs_, so a
    // ManifoldRecord may point at it until it is erased.
    struct PairState {
        PairKind kind = PairKind::None;
        Ref<Collider> first;
        Ref<Collider> second;
        Ref<GameObject> firstReceiver;
        Ref<GameObject> secondReceiver;
        // The last step that found the pair touching (CollectContacts).
        std::uint64_t seen = 0;
    };

    struct Touch {
        PairKey key;
        PairKind kind = PairKind::None;
        ShapeEntry* a = nullptr;
        ShapeEntry* b = nullptr;
        // How far the side that moved more since the last step went from where it stood to the nearest contact:
        // the pairs a step begins come in this order, the order in which the moving shape met them.
        float reach = 0.0F;
        // Normals point from b to a.
        std::vector<ContactPoint> contacts;
    };

    enum class CallKind { TriggerExit, TriggerEnter, CollisionEnter };
    struct PendingCall {
        CallKind kind;
        Ref<GameObject> receiver;
        Ref<Collider> other;
        std::shared_ptr<Collision> collision;
    };

    // A Bullet object's owner: the user index tells which (0 shape entry, 1 body entry).
    static ShapeEntry* AsShape(const btCollisionObject* object) noexcept;
    static BodyEntry* AsBody(const btCollisionObject* object) noexcept;

    // PhysicsWorld.cpp
    void RefreshLists();
    BodyEntry* FindBody(const Collider& collider) const;
    // FindBody, remembered until the bodies or the hierarchy (World::hierarchyRevision) change.
    BodyEntry* CachedBody(ShapeEntry& entry, std::uint64_t hierarchy);
    void RemoveObject(ShapeEntry& entry);
    void RemoveRigid(BodyEntry& body);
    void PlaceShape(ShapeEntry& entry);
    void BuildRigid(BodyEntry& body);
    void SyncShape(ShapeEntry& entry, std::uint64_t hierarchy, std::uint64_t pose);
    void SyncBody(BodyEntry& body);
    // The largest worldPoseVersion of the body's transform and its solids'.
    static std::uint64_t PoseVersion(const BodyEntry& body) noexcept;
    void WriteBack(BodyEntry& body);
    void ApplyPendingForces(BodyEntry& body, float deltaTime);
    btTransform ColliderPose(const ShapeEntry& entry) const;
    // The world position of the collider's frame (its box's centre).
    static Vector3 ColliderPosition(const ShapeEntry& entry);
    // Wakes every sleeping body whose box meets the object's box in the broadphase.
    void WakeAround(const btCollisionObject& object);
    // A shape without a body was placed or moved: it takes part in the next step and wakes what it touches.
    void Placed(btCollisionObject& object);
    // After a step: the shapes moved for it go back to being tested only by awake bodies.
    void SettleMovedShapes() noexcept;

    // PhysicsShapes.cpp
    void BuildShape(ShapeEntry& entry, bool asHull);

    // PhysicsContacts.cpp
    PairKind Rule(const ShapeEntry& a, const ShapeEntry& b) const;
    bool ObjectsMayPair(const btCollisionObject* a, const btCollisionObject* b) const;
    bool ObjectsRespond(const btCollisionObject* a, const btCollisionObject* b) const;
    ShapeEntry* Resolve(const btCollisionObject* object, int index) const;
    void CollectContacts();
    static constexpr std::size_t kNoTouch = SIZE_MAX;
    static bool IsCompound(const btCollisionObject* object) noexcept;
    void RecordStepPositions();
    float Moved(const ShapeEntry& entry) const;
    void QueueEnter(const Touch& touch, PairState& state);
    void QueueExit(const PairState& state);
    GameObject* Receiver(const ShapeEntry& entry, PairKind kind) const;
    Vector3 LinearVelocity(const ShapeEntry& entry) const;
    // Takes the entry's Bullet object out of the world (it is put back by the next Sync), so that Bullet forgets its
    // cached pairs and proposes them again under the current rule.
    void Refresh(ShapeEntry& entry);

    // PhysicsQueries.cpp
    bool Accepts(const ShapeEntry& entry, std::int32_t layerMask, bool hitTriggers) const;
    bool AcceptsObject(const btCollisionObject* object, std::int32_t layerMask, bool hitTriggers) const;
    float FarDistance(const btVector3& origin) const;
    static Vector2 TextureCoord(const ShapeEntry& entry, int triangle, const btVector3& worldPoint);

    class Dispatcher;
    class PairFilter;

    Vector3 gravity_{0.0F, -9.81F, 0.0F};
    bool queriesHitTriggers_ = true;

    // One record per manifold of the dispatcher, at the same index (the Dispatcher keeps them in step with Bullet's
    // array). A manifold found asleep, with every touching point a known pair, keeps those pairs: while both of its
    // objects sleep nothing in it changes, so the next collections stamp the pairs without reading its points.
    // Declared before the Bullet objects, so that it outlives every release of a manifold.
    struct ManifoldRecord {
        bool resting = false;
        std::vector<PairState*> pairs;
    };
    std::vector<ManifoldRecord> manifoldRecords_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<PairFilter> filter_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    // By collider / body instance id; ordered, so that every walk (and so every Bullet insertion) is in a fixed
    // order from run to run.
    std::map<std::int32_t, std::unique_ptr<ShapeEntry>> shapes_;
    std::map<std::int32_t, std::unique_ptr<BodyEntry>> bodies_;
    std::unordered_map<const GameObject*, BodyEntry*> bodiesByObject_;
    // The same entries side by side, in the same order, for the walks of every step (RefreshLists makes them anew
    // after an entry came or went).
    std::vector<ShapeEntry*> shapeList_;
    std::vector<BodyEntry*> bodyList_;
    bool listsStale_ = false;
    // Whether the next Sync looks at every entry, and the hierarchy revision the last one saw (Sync).
    bool syncAll_ = true;
    std::uint64_t syncedHierarchy_ = UINT64_MAX;
    std::uint64_t shapeBuilds_ = 0;
    // The bodies with forces asked for since the last step, in the order asked.
    std::vector<BodyEntry*> forced_;
    // Counts the bodies' coming and going (CachedBody).
    std::uint64_t bodiesRevision_ = 0;
    std::set<PairKey> ignored_;
    // Looked up for every touching manifold of every step, so hashed; the calls that walk it sort what they take.
    std::unordered_map<PairKey, PairState, PairKeyHash> pairs_;
    std::vector<PendingCall> calls_;
    // The pairs that begin in the step CollectContacts works on, and the step's number.
    std::vector<Touch> touches_;
    std::uint64_t contactStep_ = 0;
    // Shapes without a body that were placed or moved since the last step (Placed).
    std::vector<btCollisionObject*> movedShapes_;
};

} // namespace Detail
} // namespace Engine
