// The world's life, registration, bringing the mirror up to date and the fixed step (see the index in
// PhysicsWorld.h).

#include "engine/physics/detail/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {

// The dispatcher and the broadphase filter ask the world's pair rule instead of Bullet's defaults.
class PhysicsWorld::Dispatcher final : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* configuration, PhysicsWorld& world)
        : btCollisionDispatcher(configuration), world_(world) {}
    // Two sleeping sides keep the contacts they had (Bullet leaves their manifold alone), so a resting pair
    // stays touching without being tested again.
    bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override {
        return (body0->isActive() || body1->isActive()) && world_.ObjectsMayPair(body0, body1);
    }
    bool needsResponse(const btCollisionObject* body0, const btCollisionObject* body1) override {
        return world_.ObjectsRespond(body0, body1);
    }
    // The world's manifold records follow Bullet's array: a new manifold is added at the end, and a released one
    // is swapped with the last and dropped.
    btPersistentManifold* getNewManifold(const btCollisionObject* body0, const btCollisionObject* body1) override {
        btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(body0, body1);
        world_.manifoldRecords_.emplace_back();
        return manifold;
    }
    void releaseManifold(btPersistentManifold* manifold) override {
        const auto index = static_cast<std::size_t>(manifold->m_index1a);
        btCollisionDispatcher::releaseManifold(manifold);
        std::vector<ManifoldRecord>& records = world_.manifoldRecords_;
        std::swap(records[index], records.back());
        records.pop_back();
    }

private:
    PhysicsWorld& world_;
};

class PhysicsWorld::PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        return world_.ObjectsMayPair(static_cast<const btCollisionObject*>(proxy0->m_clientObject),
                                     static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    }

private:
    const PhysicsWorld& world_;
};

namespace {

// The world of the running Loop: the hooks hold it, so it is alive exactly while `alive` can be locked.
PhysicsWorld* current = nullptr;
std::weak_ptr<PhysicsWorld> alive;

constexpr int kShapeOwner = 0;
constexpr int kBodyOwner = 1;

bool Same(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// A world scale read back from a rotated chain of transforms carries float noise (lossyScale takes it out of the
// rotated world matrix), so a shape turning every frame would be rebuilt every frame if the scale were compared
// exactly. Within this share of the larger value the shape keeps its build; it is always compared with the scale it
// was built at, so a slow drift still rebuilds it once the drift adds up.
constexpr float kScaleTolerance = 1e-5F;

bool SameScale(const Vector3& a, const Vector3& b) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(a[axis] - b[axis]) > kScaleTolerance * std::max(std::fabs(a[axis]), std::fabs(b[axis]))) {
            return false;
        }
    }
    return true;
}

bool SameRotation(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

btTransform PoseOf(const Transform& transform) {
    return btTransform(ToBullet(transform.rotation()), ToBullet(transform.position()));
}

// Bullet's damping is the share of velocity lost per second; a drag d loses velocity as e^(-d t).
btScalar DampingOf(float drag) {
    return drag <= 0.0F ? 0.0F : 1.0F - std::exp(-drag);
}

} // namespace

PhysicsWorld& PhysicsWorld::Get() {
    if (PhysicsWorld* world = TryGet()) {
        return *world;
    }
    Loop* loop = Loop::Current();
    if (loop == nullptr) {
        throw Runtime::InvalidOperationError("The physics needs a running engine loop: create an Engine::Loop first.");
    }
    auto world = std::make_shared<PhysicsWorld>();
    loop->AddHook(FramePhase::FixedPhysics, "Physics", [world] { world->Step(Time::fixedDeltaTime()); });
    loop->AddHook(FramePhase::FixedContacts, "PhysicsContacts", [world] { world->DeliverContacts(); });
    current = world.get();
    alive = world;
    return *world;
}

PhysicsWorld* PhysicsWorld::TryGet() noexcept {
    return alive.expired() ? nullptr : current;
}

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<Dispatcher>(configuration_.get(), *this)),
      broadphase_(std::make_unique<btDbvtBroadphase>()), filter_(std::make_unique<PairFilter>(*this)),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    world_->setGravity(ToBullet(gravity_));
    // A step refreshes the broadphase boxes of awake objects only: a sleeping body has not moved, and every move the
    // mirror makes itself (a placed shape, a teleport, a moved compound child) refreshes the box it changed.
    world_->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Every component has left already (the Loop's objects die before its hooks); take out whatever is left.
    for (auto& [id, body] : bodies_) {
        RemoveRigid(*body);
    }
    for (auto& [id, entry] : shapes_) {
        RemoveObject(*entry);
    }
    if (current == this) {
        current = nullptr;
    }
}

PhysicsWorld::ShapeEntry* PhysicsWorld::AsShape(const btCollisionObject* object) noexcept {
    return object != nullptr && object->getUserIndex() == kShapeOwner
               ? static_cast<ShapeEntry*>(object->getUserPointer())
               : nullptr;
}

PhysicsWorld::BodyEntry* PhysicsWorld::AsBody(const btCollisionObject* object) noexcept {
    return object != nullptr && object->getUserIndex() == kBodyOwner ? static_cast<BodyEntry*>(object->getUserPointer())
                                                                     : nullptr;
}

// Registration -----------------------------------------------------------------------------------------------

void PhysicsWorld::Add(Collider& collider) {
    auto entry = std::make_unique<ShapeEntry>();
    entry->collider = &collider;
    entry->handle = &collider;
    entry->id = collider.GetInstanceID();
    entry->transform = collider.transform();
    entry->stepPosition = entry->transform->position();
    shapes_[entry->id] = std::move(entry);
    listsStale_ = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    const auto found = shapes_.find(collider.GetInstanceID());
    if (found == shapes_.end()) {
        return;
    }
    ShapeEntry& entry = *found->second;
    if (entry.placement == Placement::InBody && entry.body != nullptr) {
        // The rigid body holds this entry's shape: it goes first, and is rebuilt without it.
        RemoveRigid(*entry.body);
        entry.body->dirty = true;
    }
    RemoveObject(entry);
    shapes_.erase(found);
    listsStale_ = true;
}

void PhysicsWorld::Add(Rigidbody& body) {
    auto entry = std::make_unique<BodyEntry>();
    entry->body = &body;
    entry->handle = &body;
    entry->id = body.GetInstanceID();
    entry->object = body.gameObject();
    entry->transform = body.transform();
    bodiesByObject_.emplace(entry->object, entry.get());
    BodyEntry* added = entry.get();
    bodies_[entry->id] = std::move(entry);
    // Forces asked for while the body was away are applied at its first step.
    if (!Same(body.pendingForce_, Vector3::zero) || !Same(body.pendingTorque_, Vector3::zero) ||
        !Same(body.pendingImpulse_, Vector3::zero) || !Same(body.pendingAngularImpulse_, Vector3::zero)) {
        added->forced = true;
        forced_.push_back(added);
    }
    listsStale_ = true;
    ++bodiesRevision_;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    const auto found = bodies_.find(body.GetInstanceID());
    if (found == bodies_.end()) {
        return;
    }
    BodyEntry& entry = *found->second;
    std::erase(forced_, &entry);
    RemoveRigid(entry);
    for (auto& [id, shape] : shapes_) {
        if (shape->body == &entry) {
            RemoveObject(*shape);
            shape->body = nullptr;
            shape->placement = Placement::Static;
        }
    }
    const auto byObject = bodiesByObject_.find(entry.object);
    if (byObject != bodiesByObject_.end() && byObject->second == &entry) {
        bodiesByObject_.erase(byObject);
        // Another enabled body on the same object takes its place.
        for (auto& [id, other] : bodies_) {
            if (other.get() != &entry && other->object == entry.object) {
                bodiesByObject_.emplace(entry.object, other.get());
                break;
            }
        }
    }
    bodies_.erase(found);
    listsStale_ = true;
    ++bodiesRevision_;
}

void PhysicsWorld::SetGravity(const Vector3& value) {
    gravity_ = value;
    // Bodies at rest under the old gravity may not be at rest under the new one. They wake first: Bullet gives the
    // new gravity only to the bodies that are awake.
    for (auto& [id, body] : bodies_) {
        if (body->rigid) {
            body->rigid->activate(true);
        }
    }
    world_->setGravity(ToBullet(value));
}

// Bringing the mirror up to date ------------------------------------------------------------------------------

void PhysicsWorld::RefreshLists() {
    if (!listsStale_) {
        return;
    }
    shapeList_.clear();
    for (auto& [id, entry] : shapes_) {
        shapeList_.push_back(entry.get());
    }
    bodyList_.clear();
    for (auto& [id, body] : bodies_) {
        bodyList_.push_back(body.get());
    }
    listsStale_ = false;
}

PhysicsWorld::BodyEntry* PhysicsWorld::CachedBody(ShapeEntry& entry, std::uint64_t hierarchy) {
    // Which body a shape belongs to changes only with the bodies or with a change of parent somewhere.
    if (entry.bodyFoundAt != std::make_pair(hierarchy, bodiesRevision_)) {
        entry.foundBody = FindBody(*entry.collider);
        entry.bodyFoundAt = {hierarchy, bodiesRevision_};
    }
    return entry.foundBody;
}

PhysicsWorld::BodyEntry* PhysicsWorld::FindBody(const Collider& collider) const {
    if (bodiesByObject_.empty()) {
        return nullptr;
    }
    for (const Transform* node = collider.transform(); node != nullptr; node = node->parent()) {
        const auto found = bodiesByObject_.find(node->gameObject());
        if (found != bodiesByObject_.end()) {
            return found->second;
        }
    }
    return nullptr;
}

Vector3 PhysicsWorld::ColliderPosition(const ShapeEntry& entry) {
    const Transform& transform = *entry.transform;
    // Most shapes sit at their transform's origin: its position needs no world matrix.
    return Same(entry.localCenter, Vector3::zero) ? transform.position() : transform.TransformPoint(entry.localCenter);
}

btTransform PhysicsWorld::ColliderPose(const ShapeEntry& entry) const {
    return btTransform(ToBullet(entry.transform->rotation()), ToBullet(ColliderPosition(entry)));
}

void PhysicsWorld::RemoveObject(ShapeEntry& entry) {
    if (entry.object && entry.inWorld) {
        // What rested on or in the shape must notice that it is gone.
        WakeAround(*entry.object);
        world_->removeCollisionObject(entry.object.get());
    }
    entry.inWorld = false;
    if (entry.object) {
        std::erase(movedShapes_, entry.object.get());
    }
    entry.object.reset();
}

void PhysicsWorld::RemoveRigid(BodyEntry& body) {
    if (body.rigid) {
        // The velocities live on in the component, for when the body is simulated again.
        if (body.handle) {
            body.body->velocity_ = FromBullet(body.rigid->getLinearVelocity());
            body.body->angularVelocity_ = FromBullet(body.rigid->getAngularVelocity());
        }
        WakeAround(*body.rigid);
        world_->removeRigidBody(body.rigid.get());
        body.rigid.reset();
    }
    body.compound.reset();
    body.motion.reset();
    for (ShapeEntry* solid : body.solids) {
        solid->childIndex = -1;
    }
    body.solids.clear();
    body.solidsOnBody = true;
}

void PhysicsWorld::Refresh(ShapeEntry& entry) {
    // The next Sync puts back what this takes out.
    syncAll_ = true;
    if (entry.placement == Placement::InBody && entry.body != nullptr) {
        RemoveRigid(*entry.body);
        entry.body->dirty = true;
    } else {
        RemoveObject(entry);
    }
}

void PhysicsWorld::PlaceShape(ShapeEntry& entry) {
    if (!entry.shape) {
        RemoveObject(entry);
        return;
    }
    const btTransform pose = ColliderPose(entry);
    if (!entry.object) {
        entry.object = std::make_unique<btCollisionObject>();
        btCollisionObject& object = *entry.object;
        object.setCollisionShape(entry.shape.get());
        object.setUserPointer(&entry);
        object.setUserIndex(kShapeOwner);
        int flags = entry.placement == Placement::Static ? btCollisionObject::CF_STATIC_OBJECT
                                                         : btCollisionObject::CF_KINEMATIC_OBJECT;
        if (entry.trigger) {
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        }
        object.setCollisionFlags(flags);
        object.setActivationState(ISLAND_SLEEPING);
        object.setWorldTransform(pose);
        entry.pose = pose;
        world_->addCollisionObject(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        entry.inWorld = true;
        Placed(object);
        return;
    }
    if (!SameTransform(pose, entry.pose)) {
        // The bodies it leaves and the ones it meets wake.
        WakeAround(*entry.object);
        entry.object->setWorldTransform(pose);
        entry.pose = pose;
        world_->updateSingleAabb(entry.object.get());
        Placed(*entry.object);
    }
}

void PhysicsWorld::WakeAround(const btCollisionObject& object) {
    btVector3 low;
    btVector3 high;
    if (const btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
        // The box the broadphase holds, widened by Bullet's contact margin: it covers every shape that touches.
        low = proxy->m_aabbMin;
        high = proxy->m_aabbMax;
    } else {
        object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    }
    struct Waker final : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (AsBody(other) != nullptr && other->getActivationState() == ISLAND_SLEEPING) {
                other->activate(true);
            }
            return true;
        }
    } waker;
    broadphase_->aabbTest(low, high, waker);
}

void PhysicsWorld::Placed(btCollisionObject& object) {
    // A shape without a body is tested against its neighbours only in the step after it was placed or moved (a
    // sleeping one is left alone, as are its pairs), and it wakes the bodies it now touches.
    if (object.getActivationState() != ACTIVE_TAG) {
        object.setActivationState(ACTIVE_TAG);
        movedShapes_.push_back(&object);
    }
    WakeAround(object);
}

void PhysicsWorld::SettleMovedShapes() noexcept {
    for (btCollisionObject* object : movedShapes_) {
        object->setActivationState(ISLAND_SLEEPING);
    }
    movedShapes_.clear();
}

void PhysicsWorld::Sync() {
    const std::uint64_t hierarchy = World::Get().hierarchyRevision();
    // Without a change of entries, parents or settings, only an entry whose transform chain reports a change has
    // anything to bring up to date.
    const bool all = syncAll_ || listsStale_ || hierarchy != syncedHierarchy_;
    syncAll_ = false;
    syncedHierarchy_ = hierarchy;
    RefreshLists();
    for (ShapeEntry* entry : shapeList_) {
        const std::uint64_t pose = entry->transform->worldPoseVersion();
        if (all || pose != entry->syncedPose) {
            SyncShape(*entry, hierarchy, pose);
        }
    }
    for (BodyEntry* body : bodyList_) {
        // A body is rebuilt or checked when the shapes' pass above made it dirty or a transform of it moved.
        if (all || body->dirty || (body->rigid && PoseVersion(*body) != body->syncedPose)) {
            SyncBody(*body);
        }
    }
}

void PhysicsWorld::SyncShape(ShapeEntry& entry, std::uint64_t hierarchy, std::uint64_t pose) {
    const Collider& collider = *entry.collider;
    BodyEntry* body = CachedBody(entry, hierarchy);
    const bool trigger = collider.isTrigger_;
    Placement placement = Placement::Static;
    if (body != nullptr) {
        placement = body->body->isDynamic() && !trigger ? Placement::InBody : Placement::Follower;
    }
    const bool asHull = placement == Placement::InBody;
    // The world scale and pose can only have changed when the transform reports a change.
    const bool poseChanged = pose != entry.syncedPose;
    const bool reshape = entry.builtRevision != collider.revision_ || asHull != entry.builtAsHull ||
                         (poseChanged && !SameScale(entry.transform->lossyScale(), entry.builtScale));
    const bool moved = placement != entry.placement || body != entry.body || trigger != entry.trigger;
    if (reshape || moved) {
        if (entry.placement == Placement::InBody && entry.body != nullptr) {
            RemoveRigid(*entry.body);
            entry.body->dirty = true;
        }
        RemoveObject(entry);
        if (reshape) {
            BuildShape(entry, asHull);
            // The shape's centre may have moved on its transform.
            entry.steppedPose = UINT64_MAX;
        }
        entry.placement = placement;
        entry.body = body;
        entry.trigger = trigger;
        if (placement == Placement::InBody) {
            body->dirty = true;
        }
    }
    if (placement != Placement::InBody && (poseChanged || reshape || moved || !entry.object)) {
        PlaceShape(entry);
    }
    entry.syncedPose = pose;
}

std::uint64_t PhysicsWorld::PoseVersion(const BodyEntry& body) noexcept {
    std::uint64_t pose = body.transform->worldPoseVersion();
    if (!body.solidsOnBody) {
        for (const ShapeEntry* solid : body.solids) {
            pose = std::max(pose, solid->transform->worldPoseVersion());
        }
    }
    return pose;
}

void PhysicsWorld::SyncBody(BodyEntry& body) {
    const Rigidbody& rigidbody = *body.body;
    const Transform& transform = *body.transform;
    // A body's own settings changed since it was built (the shapes' pass above only ever adds to dirty, so the
    // check can wait until here, where the body is looked at anyway).
    if (body.builtRevision != rigidbody.revision_) {
        body.dirty = true;
    }
    if (!rigidbody.isDynamic()) {
        RemoveRigid(body);
        body.dirty = false;
        body.builtRevision = rigidbody.revision_;
        return;
    }
    if (!body.dirty) {
        if (!body.rigid) {
            return;
        }
        // Nothing to check while neither the body's transform nor a solid's reports a change.
        const std::uint64_t pose = PoseVersion(body);
        if (pose == body.syncedPose) {
            return;
        }
        // A dynamic body whose solids moved on their own (relative to the body) is rebuilt; one whose transform
        // game code moved is teleported.
        const Vector3 position = transform.position();
        const Quaternion rotation = transform.rotation();
        // Built only when a solid's place or a teleport needs it: most bodies of a scene have neither.
        const auto bodyPoseOf = [&position, &rotation] { return btTransform(ToBullet(rotation), ToBullet(position)); };
        if (body.compound) {
            const btTransform bodyPose = bodyPoseOf();
            for (ShapeEntry* solid : body.solids) {
                const btTransform relative = bodyPose.inverse() * ColliderPose(*solid);
                if (!SameTransform(relative, body.compound->getChildTransform(solid->childIndex))) {
                    WakeAround(*body.rigid);
                    body.compound->updateChildTransform(solid->childIndex, relative);
                    body.rigid->activate(true);
                    world_->updateSingleAabb(body.rigid.get());
                }
            }
        } else if (!body.solids.empty() && body.solids.front()->collider->gameObject() != body.object) {
            // A solid on the body's own object keeps its place on the body (its centre and scale are in its
            // revision); one on an object below may have been moved.
            const btTransform relative = bodyPoseOf().inverse() * ColliderPose(*body.solids.front());
            const btTransform expected = body.offset.inverse();
            if (relative.getOrigin().distance2(expected.getOrigin()) > 1e-10F) {
                body.dirty = true;
            }
        }
        if (!body.dirty && (!Same(position, body.writtenPosition) || !SameRotation(rotation, body.writtenRotation))) {
            // A teleport (by game code or a parent's move) wakes the body and what it leaves.
            WakeAround(*body.rigid);
            body.rigid->activate(true);
            const btTransform rigidPose = bodyPoseOf() * body.offset.inverse();
            body.rigid->setWorldTransform(rigidPose);
            body.rigid->setInterpolationWorldTransform(rigidPose);
            world_->updateSingleAabb(body.rigid.get());
            body.writtenPosition = position;
            body.writtenRotation = rotation;
        }
        if (!body.dirty) {
            body.syncedPose = pose;
            return;
        }
    }
    BuildRigid(body);
}

void PhysicsWorld::BuildRigid(BodyEntry& body) {
    Rigidbody& rigidbody = *body.body;
    RemoveRigid(body);
    body.syncedPose = UINT64_MAX;
    const Vector3 linear = rigidbody.velocity_;
    const Vector3 angular = rigidbody.angularVelocity_;
    body.dirty = false;
    body.builtRevision = rigidbody.revision_;
    for (auto& [id, entry] : shapes_) {
        if (entry->body == &body && entry->placement == Placement::InBody && entry->shape) {
            entry->childIndex = static_cast<int>(body.solids.size());
            body.solids.push_back(entry.get());
            body.solidsOnBody = body.solidsOnBody && entry->transform == body.transform;
        }
    }
    const Transform& transform = *body.transform;
    if (body.solids.empty()) {
        // A body without solid shapes has nothing to simulate; it waits for a shape.
        return;
    }
    const btTransform bodyPose = PoseOf(transform);
    btCollisionShape* shape = nullptr;
    btTransform rigidPose;
    if (body.solids.size() == 1) {
        ShapeEntry& solid = *body.solids.front();
        rigidPose = ColliderPose(solid);
        shape = solid.shape.get();
    } else {
        body.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.solids.size()));
        for (ShapeEntry* solid : body.solids) {
            body.compound->addChildShape(bodyPose.inverse() * ColliderPose(*solid), solid->shape.get());
        }
        rigidPose = bodyPose;
        shape = body.compound.get();
    }
    body.offset = rigidPose.inverse() * bodyPose;
    btVector3 inertia(0, 0, 0);
    shape->calculateLocalInertia(rigidbody.mass_, inertia);
    body.motion = std::make_unique<btDefaultMotionState>(rigidPose);
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody.mass_, body.motion.get(), shape, inertia);
    info.m_linearDamping = DampingOf(rigidbody.drag_);
    info.m_angularDamping = DampingOf(rigidbody.angularDrag_);
    body.rigid = std::make_unique<btRigidBody>(info);
    btRigidBody& rigid = *body.rigid;
    rigid.setUserPointer(&body);
    rigid.setUserIndex(kBodyOwner);
    const RigidbodyConstraints constraints = rigidbody.constraints_;
    const auto axis = [constraints](RigidbodyConstraints flag) {
        return HasAll(constraints, flag) ? btScalar(0) : btScalar(1);
    };
    rigid.setLinearFactor({axis(RigidbodyConstraints::FreezePositionX), axis(RigidbodyConstraints::FreezePositionY),
                           axis(RigidbodyConstraints::FreezePositionZ)});
    rigid.setAngularFactor({axis(RigidbodyConstraints::FreezeRotationX), axis(RigidbodyConstraints::FreezeRotationY),
                            axis(RigidbodyConstraints::FreezeRotationZ)});
    if (!rigidbody.useGravity_) {
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0, 0, 0));
    }
    rigid.setLinearVelocity(ToBullet(linear));
    rigid.setAngularVelocity(ToBullet(angular));
    world_->addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    body.writtenPosition = transform.position();
    body.writtenRotation = transform.rotation();
}

void PhysicsWorld::WriteBack(BodyEntry& body) {
    // A sleeping body has not moved.
    if (!body.rigid || !body.rigid->isActive()) {
        return;
    }
    Transform& transform = *body.body->transform();
    const btTransform pose = body.rigid->getWorldTransform() * body.offset;
    transform.SetPosition(FromBullet(pose.getOrigin()));
    transform.SetRotation(FromBullet(pose.getRotation()));
    // What the transform reports now, so that the next Sync tells a move of game code from this write.
    body.writtenPosition = transform.position();
    body.writtenRotation = transform.rotation();
}

bool PhysicsWorld::Velocities(const Rigidbody& body, Vector3& linear, Vector3& angular) const {
    const auto found = bodies_.find(body.GetInstanceID());
    if (found == bodies_.end() || !found->second->rigid) {
        return false;
    }
    linear = FromBullet(found->second->rigid->getLinearVelocity());
    angular = FromBullet(found->second->rigid->getAngularVelocity());
    return true;
}

void PhysicsWorld::SetVelocities(const Rigidbody& body, const Vector3& linear, const Vector3& angular) {
    const auto found = bodies_.find(body.GetInstanceID());
    if (found != bodies_.end() && found->second->rigid) {
        found->second->rigid->activate(true);
        found->second->rigid->setLinearVelocity(ToBullet(linear));
        found->second->rigid->setAngularVelocity(ToBullet(angular));
    }
}

void PhysicsWorld::ForcesPending(const Rigidbody& body) {
    const auto found = bodies_.find(body.GetInstanceID());
    if (found != bodies_.end() && !found->second->forced) {
        found->second->forced = true;
        forced_.push_back(found->second.get());
    }
}

bool PhysicsWorld::Sleeping(const Rigidbody& body) const {
    const auto found = bodies_.find(body.GetInstanceID());
    return found != bodies_.end() && found->second->rigid && !found->second->rigid->isActive();
}

bool PhysicsWorld::BodyBounds(const Rigidbody& body, Vector3& min, Vector3& max) {
    Sync();
    const auto found = bodies_.find(body.GetInstanceID());
    if (found == bodies_.end()) {
        return false;
    }
    bool any = false;
    btVector3 low(0, 0, 0);
    btVector3 high(0, 0, 0);
    const auto join = [&](const btCollisionObject& object) {
        btVector3 a;
        btVector3 b;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), a, b);
        if (!any) {
            low = a;
            high = b;
            any = true;
        } else {
            low.setMin(a);
            high.setMax(b);
        }
    };
    if (found->second->rigid) {
        join(*found->second->rigid);
    }
    for (auto& [id, entry] : shapes_) {
        if (entry->body == found->second.get() && entry->object && !entry->trigger) {
            join(*entry->object);
        }
    }
    if (any) {
        min = FromBullet(low);
        max = FromBullet(high);
    }
    return any;
}

// The fixed step ----------------------------------------------------------------------------------------------

void PhysicsWorld::ApplyPendingForces(BodyEntry& body, float deltaTime) {
    Rigidbody& rigidbody = *body.body;
    const bool pending =
        !Same(rigidbody.pendingForce_, Vector3::zero) || !Same(rigidbody.pendingTorque_, Vector3::zero) ||
        !Same(rigidbody.pendingImpulse_, Vector3::zero) || !Same(rigidbody.pendingAngularImpulse_, Vector3::zero);
    if (body.rigid && deltaTime > 0.0F && pending) {
        btRigidBody& rigid = *body.rigid;
        rigid.activate(true);
        rigid.applyCentralForce(ToBullet(rigidbody.pendingForce_));
        rigid.applyTorque(ToBullet(rigidbody.pendingTorque_));
        rigid.applyCentralImpulse(ToBullet(rigidbody.pendingImpulse_));
        rigid.applyTorqueImpulse(ToBullet(rigidbody.pendingAngularImpulse_));
    }
    rigidbody.pendingForce_ = Vector3::zero;
    rigidbody.pendingTorque_ = Vector3::zero;
    rigidbody.pendingImpulse_ = Vector3::zero;
    rigidbody.pendingAngularImpulse_ = Vector3::zero;
}

void PhysicsWorld::Step(float deltaTime) {
    Sync();
    if (!(deltaTime > 0.0F)) {
        return;
    }
    // Only the bodies asked to; a body that was not in the world when asked waits for the step after its return.
    for (BodyEntry* body : forced_) {
        body->forced = false;
        ApplyPendingForces(*body, deltaTime);
    }
    forced_.clear();
    // One step of exactly deltaTime: the Loop decides how many steps a frame has.
    world_->stepSimulation(deltaTime, 0, deltaTime);
    for (BodyEntry* body : bodyList_) {
        WriteBack(*body);
    }
    CollectContacts();
    RecordStepPositions();
    SettleMovedShapes();
}

} // namespace Engine::Detail
