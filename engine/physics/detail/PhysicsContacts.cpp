// The pair rule, the pairs' state from step to step and the calls it makes (see the index in PhysicsWorld.h).

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <tuple>

namespace Engine::Detail {
namespace {

// A manifold point counts as touching up to this far apart: Bullet keeps points a little beyond contact.
constexpr btScalar kTouching = 0.0F;

std::pair<std::int32_t, std::int32_t> Ordered(std::int32_t a, std::int32_t b) {
    return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

} // namespace

// The rule -------------------------------------------------------------------------------------------------------

PhysicsWorld::PairKind PhysicsWorld::Rule(const ShapeEntry& a, const ShapeEntry& b) const {
    if (&a == &b || (a.body != nullptr && a.body == b.body) || IsIgnored(a.id, b.id)) {
        return PairKind::None;
    }
    if (a.trigger || b.trigger) {
        return PairKind::Trigger;
    }
    const auto moving = [](const ShapeEntry& entry) {
        return entry.body != nullptr && !entry.body->body->isKinematic();
    };
    return moving(a) || moving(b) ? PairKind::Collision : PairKind::None;
}

bool PhysicsWorld::ObjectsMayPair(const btCollisionObject* a, const btCollisionObject* b) const {
    const ShapeEntry* shapeA = AsShape(a);
    const ShapeEntry* shapeB = AsShape(b);
    const BodyEntry* bodyA = AsBody(a);
    const BodyEntry* bodyB = AsBody(b);
    if (shapeA != nullptr && shapeB != nullptr) {
        return Rule(*shapeA, *shapeB) != PairKind::None;
    }
    // A rigid body stands for its solids: the pair is wanted when any of them pairs with the other side.
    const auto anyPair = [](const BodyEntry& body, const auto& other) {
        return std::any_of(body.solids.begin(), body.solids.end(),
                           [&](const ShapeEntry* solid) { return other(*solid); });
    };
    if (bodyA != nullptr && shapeB != nullptr) {
        return anyPair(*bodyA, [&](const ShapeEntry& solid) { return Rule(solid, *shapeB) != PairKind::None; });
    }
    if (shapeA != nullptr && bodyB != nullptr) {
        return anyPair(*bodyB, [&](const ShapeEntry& solid) { return Rule(*shapeA, solid) != PairKind::None; });
    }
    if (bodyA != nullptr && bodyB != nullptr) {
        return anyPair(*bodyA, [&](const ShapeEntry& solidA) {
            return anyPair(*bodyB, [&](const ShapeEntry& solidB) { return Rule(solidA, solidB) != PairKind::None; });
        });
    }
    return false;
}

bool PhysicsWorld::ObjectsRespond(const btCollisionObject* a, const btCollisionObject* b) const {
    return a->hasContactResponse() && b->hasContactResponse() &&
           (!a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject()) && ObjectsMayPair(a, b);
}

PhysicsWorld::ShapeEntry* PhysicsWorld::Resolve(const btCollisionObject* object, int index) const {
    if (ShapeEntry* shape = AsShape(object)) {
        return shape;
    }
    const BodyEntry* body = AsBody(object);
    if (body == nullptr || body->solids.empty()) {
        return nullptr;
    }
    if (!body->compound) {
        return body->solids.front();
    }
    return index >= 0 && static_cast<std::size_t>(index) < body->solids.size()
               ? body->solids[static_cast<std::size_t>(index)]
               : nullptr;
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    const PairKey key = Ordered(a.GetInstanceID(), b.GetInstanceID());
    const bool changed = ignore ? ignored_.insert(key).second : ignored_.erase(key) > 0;
    if (!changed) {
        return;
    }
    // Bullet forgets the pair (and proposes it again, when it is no longer ignored) once the shapes are put back.
    for (const Collider* collider : {&a, &b}) {
        const auto found = shapes_.find(collider->GetInstanceID());
        if (found != shapes_.end()) {
            Refresh(*found->second);
        }
    }
}

bool PhysicsWorld::IsIgnored(std::int32_t a, std::int32_t b) const {
    return !ignored_.empty() && ignored_.count(Ordered(a, b)) != 0;
}

// The pairs from step to step ------------------------------------------------------------------------------------

GameObject* PhysicsWorld::Receiver(const ShapeEntry& entry, PairKind kind) const {
    if ((kind == PairKind::Trigger && entry.trigger) || entry.body == nullptr) {
        return entry.collider->gameObject();
    }
    return entry.body->object;
}

Vector3 PhysicsWorld::LinearVelocity(const ShapeEntry& entry) const {
    return entry.body != nullptr && entry.body->rigid ? FromBullet(entry.body->rigid->getLinearVelocity())
                                                      : Vector3::zero;
}

void PhysicsWorld::CollectContacts() {
    // Each touching pair that goes on is stamped with this step; a pair that begins (or touches as another kind)
    // becomes a touch with its contact points. Most pairs of a scene go on from step to step (all of them at rest),
    // and they need nothing more.
    ++contactStep_;
    std::vector<Touch>& begun = touches_;
    begun.clear();
    // How many known pairs went on: when that is all of them, none ended and they need not be looked through.
    std::size_t goneOn = 0;
    const auto goOn = [this, &goneOn](PairState& state) {
        if (state.seen != contactStep_) {
            state.seen = contactStep_;
            ++goneOn;
        }
    };
    const auto meet = [this, &begun, &goOn](ShapeEntry* a, ShapeEntry* b, PairKind kind) -> std::size_t {
        const PairKey key(a->id, b->id);
        const auto known = pairs_.find(key);
        if (known != pairs_.end() && known->second.kind == kind) {
            goOn(known->second);
            return kNoTouch;
        }
        for (std::size_t i = 0; i < begun.size(); ++i) {
            if (begun[i].key == key) {
                return i;
            }
        }
        Touch& touch = begun.emplace_back();
        touch.key = key;
        touch.kind = kind;
        touch.a = a;
        touch.b = b;
        return begun.size() - 1;
    };
    btDispatcher& dispatcher = *world_->getDispatcher();
    const int manifolds = dispatcher.getNumManifolds();
    if (manifoldRecords_.size() != static_cast<std::size_t>(manifolds)) {
        // Out of step with Bullet's array (a manifold made past the Dispatcher): every manifold is read.
        manifoldRecords_.assign(static_cast<std::size_t>(manifolds), ManifoldRecord{});
    }
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const bool asleep = !manifold.getBody0()->isActive() && !manifold.getBody1()->isActive();
        ManifoldRecord& record = manifoldRecords_[static_cast<std::size_t>(i)];
        if (asleep && record.resting) {
            // Unchanged since it was read asleep: its pairs go on.
            for (PairState* state : record.pairs) {
                goOn(*state);
            }
            continue;
        }
        // Read asleep with every touching point a known pair (or none), the manifold rests from the next step.
        record.resting = asleep;
        record.pairs.clear();
        // Between two objects that are not compound bodies every point belongs to the same pair of shapes: it is
        // resolved at the first touching point only.
        const bool onePair = !IsCompound(manifold.getBody0()) && !IsCompound(manifold.getBody1());
        bool resolved = false;
        bool pairs = false;
        bool swapped = false;
        std::size_t touch = kNoTouch;
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() > kTouching) {
                continue;
            }
            if (!onePair || !resolved) {
                resolved = true;
                ShapeEntry* a = Resolve(manifold.getBody0(), point.m_index0);
                ShapeEntry* b = Resolve(manifold.getBody1(), point.m_index1);
                if (asleep && a != nullptr && b != nullptr) {
                    // Nothing of a sleeping pair changed since the last step (whatever would change it wakes a
                    // side or makes the shapes anew): a known pair goes on.
                    const auto known = pairs_.find(a->id < b->id ? PairKey(a->id, b->id) : PairKey(b->id, a->id));
                    if (known != pairs_.end()) {
                        goOn(known->second);
                        record.pairs.push_back(&known->second);
                        pairs = false;
                        if (onePair) {
                            break;
                        }
                        continue;
                    }
                }
                const PairKind kind = a != nullptr && b != nullptr ? Rule(*a, *b) : PairKind::None;
                pairs = kind != PairKind::None;
                if (!pairs) {
                    continue;
                }
                // A pair that begins (or changes kind) is not known yet: the manifold is read again next step.
                record.resting = false;
                swapped = b->id < a->id;
                if (swapped) {
                    std::swap(a, b);
                }
                touch = meet(a, b, kind);
            }
            if (!pairs || touch == kNoTouch) {
                // The pair of a single-pair manifold is settled: its other points add nothing.
                if (onePair) {
                    break;
                }
                continue;
            }
            // Bullet's normal points from body 1 to body 0; a touch keeps it from its second entry to its first.
            const btVector3 normal = swapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB;
            const Vector3 at = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * btScalar(0.5));
            begun[touch].contacts.push_back(ContactPoint{at, FromBullet(normal), point.getDistance()});
        }
    }

    // Pairs that ended (or changed kind) first, in key order; then the new ones, in the order they were met.
    std::vector<PairKey> ended;
    if (goneOn != pairs_.size()) {
        for (const auto& [key, state] : pairs_) {
            if (state.seen != contactStep_) {
                ended.push_back(key);
            }
        }
    }
    std::sort(ended.begin(), ended.end());
    if (!ended.empty()) {
        // The records may hold the erased pairs: every manifold is read again next step.
        for (ManifoldRecord& record : manifoldRecords_) {
            record.resting = false;
        }
    }
    for (const PairKey& key : ended) {
        const auto found = pairs_.find(key);
        QueueExit(found->second);
        pairs_.erase(found);
    }
    for (Touch& touch : begun) {
        // How far the side that moved more since the last step went from where it stood to the nearest contact.
        const ShapeEntry& mover = Moved(*touch.a) >= Moved(*touch.b) ? *touch.a : *touch.b;
        touch.reach = Vector3::Distance(mover.stepPosition, touch.contacts.front().point);
        for (const ContactPoint& contact : touch.contacts) {
            touch.reach = std::min(touch.reach, Vector3::Distance(mover.stepPosition, contact.point));
        }
    }
    std::stable_sort(begun.begin(), begun.end(), [](const Touch& x, const Touch& y) {
        return std::tie(x.reach, x.a->id, x.b->id) < std::tie(y.reach, y.a->id, y.b->id);
    });
    for (const Touch& touch : begun) {
        PairState& state = pairs_[touch.key];
        QueueEnter(touch, state);
        state.seen = contactStep_;
    }
}

bool PhysicsWorld::IsCompound(const btCollisionObject* object) noexcept {
    const BodyEntry* body = AsBody(object);
    return body != nullptr && body->compound != nullptr;
}

float PhysicsWorld::Moved(const ShapeEntry& entry) const {
    return Vector3::Distance(entry.stepPosition, ColliderPosition(entry));
}

void PhysicsWorld::RecordStepPositions() {
    RefreshLists();
    for (ShapeEntry* entry : shapeList_) {
        // A shape whose transform chain reports no change stands where it stood (a sleeping body's among them).
        const std::uint64_t pose = entry->transform->worldPoseVersion();
        if (pose == entry->steppedPose) {
            continue;
        }
        entry->stepPosition = ColliderPosition(*entry);
        entry->steppedPose = pose;
    }
}

void PhysicsWorld::QueueEnter(const Touch& touch, PairState& state) {
    state.kind = touch.kind;
    state.first = touch.a->handle;
    state.second = touch.b->handle;
    state.firstReceiver = Receiver(*touch.a, touch.kind);
    state.secondReceiver = Receiver(*touch.b, touch.kind);
    if (touch.kind == PairKind::Trigger) {
        calls_.push_back({CallKind::TriggerEnter, state.firstReceiver, state.second, nullptr});
        calls_.push_back({CallKind::TriggerEnter, state.secondReceiver, state.first, nullptr});
        return;
    }
    const auto collision = [&](const ShapeEntry& self, const ShapeEntry& other, float flip) {
        auto made = std::make_shared<Collision>();
        made->collider = other.handle;
        made->rigidbody = other.body != nullptr ? other.body->handle : Ref<Rigidbody>();
        made->thisCollider = self.handle;
        made->relativeVelocity = LinearVelocity(other) - LinearVelocity(self);
        made->contacts = touch.contacts;
        for (ContactPoint& contact : made->contacts) {
            contact.normal = contact.normal * flip;
        }
        return made;
    };
    calls_.push_back(
        {CallKind::CollisionEnter, state.firstReceiver, state.second, collision(*touch.a, *touch.b, 1.0F)});
    calls_.push_back(
        {CallKind::CollisionEnter, state.secondReceiver, state.first, collision(*touch.b, *touch.a, -1.0F)});
}

void PhysicsWorld::QueueExit(const PairState& state) {
    if (state.kind != PairKind::Trigger) {
        return;
    }
    calls_.push_back({CallKind::TriggerExit, state.firstReceiver, state.second, nullptr});
    calls_.push_back({CallKind::TriggerExit, state.secondReceiver, state.first, nullptr});
}

void PhysicsWorld::DeliverContacts() {
    std::vector<PendingCall> calls;
    calls.swap(calls_);
    World& world = World::Get();
    for (const PendingCall& call : calls) {
        GameObject* receiver = call.receiver.Get();
        Collider* other = call.other.Get();
        if (receiver == nullptr) {
            continue;
        }
        switch (call.kind) {
        case CallKind::TriggerEnter:
            if (other != nullptr) {
                world.SendTriggerEnter(*receiver, *other);
            }
            break;
        case CallKind::TriggerExit:
            if (other != nullptr) {
                world.SendTriggerExit(*receiver, *other);
            }
            break;
        case CallKind::CollisionEnter:
            world.SendCollisionEnter(*receiver, *call.collision);
            break;
        }
    }
}

} // namespace Engine::Detail
