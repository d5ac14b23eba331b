/*
 * Makes shots stick to the boss and sends them off with its fragments when it breaks. A damage
 * event leads to StickShot, which strips the loaded shot of its physics and hangs it below the
 * boss; a destruction event explodes the fracture geometry and then calls ReParentCannonShots,
 * which finds a new parent for each shot stuck there. Both handlers first check that the hit
 * target belongs to this object, as the events are shared. The shots stuck so far are not kept in
 * a list: the hierarchy below the target is the only record of them.
 */
#include "game/play/targets/BossTargetBehaviour.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/PreFracturedGeometry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/LevelController.h"
#include "game/play/targets/BossTargetAnimation.h"
#include "game/play/targets/FractureHelper.h"
#include "game/play/targets/ITargetShot.h"
#include "game/play/targets/TargetDef.h"
#include "game/play/targets/TargetSurface.h"
#include "game/services/ServicesHub.h"

#include <limits>

BRINDLE_COMPONENT(Brindle::ShootingGallery::Targets::BossTargetBehaviour);

namespace Brindle::ShootingGallery::Targets {

using Services::Events::GameEvent;
using Services::Events::ShootGrindableHitInfo;
using HitHandler = GameEvent<const ShootGrindableHitInfo&>::Handler;

void BossTargetBehaviour::Awake() {
    auto& hub = Gx::Services::ServicesHub::Instance();
    gameEventService = hub.GameEventService();
    levelService = hub.LevelService();
    fractureGeometry = GetComponentInChildren<Engine::PreFracturedGeometry>(true);
}

void BossTargetBehaviour::OnEnable() {
    const Engine::Ref<Engine::Object> owner(this);
    auto& shootEvents = gameEventService->GetShootEvents();
    shootEvents.TargetDamaged.Add(HitHandler(this, &BossTargetBehaviour::ShootEvents_OnTargetDamaged), owner);
    shootEvents.TargetDestroyed.Add(HitHandler(this, &BossTargetBehaviour::ShootEvents_OnTargetDestroyed), owner);
}

void BossTargetBehaviour::OnDisable() {
    auto& shootEvents = gameEventService->GetShootEvents();
    shootEvents.TargetDamaged.Remove(HitHandler(this, &BossTargetBehaviour::ShootEvents_OnTargetDamaged));
    shootEvents.TargetDestroyed.Remove(HitHandler(this, &BossTargetBehaviour::ShootEvents_OnTargetDestroyed));
}

void BossTargetBehaviour::ShootEvents_OnTargetDamaged(const ShootGrindableHitInfo& info) {
    if (!TargetDef::IsTargetOf(*gameObject(), info.TargetDef.Get())) {
        return;
    }
    // The shot is taken from the level, not from the event. A level of another class, one without
    // a shot source and a source with nothing loaded all end as a null shot, which leaves the hit
    // without a stuck shot.
    auto* level = dynamic_cast<Level::LevelController*>(levelService->ActiveLevel());
    const auto* source = level != nullptr ? level->GetComponent<ITargetShotSource>() : nullptr;
    Engine::GameObject* shot = source != nullptr ? source->LoadedShotFlight() : nullptr;
    if (shot == nullptr) {
        return;
    }
    StickShot(*shot, *info.TargetDef);
}

void BossTargetBehaviour::StickShot(Engine::GameObject& shot, TargetDef& target) {
    // The shot touches nothing more, and no physics moves it: from now on it only follows the boss.
    for (Engine::Collider* shape : shot.GetComponentsInChildren<Engine::Collider>(true)) {
        shape->SetEnabled(false);
    }
    if (auto* body = shot.GetComponentInChildren<Engine::Rigidbody>(true)) {
        body->SetIsKinematic(true);
    }
    // A boss without its rotate root still carries the shot, on its own root.
    const auto* animation = target.GetComponentInChildren<BossTargetAnimation>(true);
    Engine::Transform* rotateRoot = animation != nullptr ? animation->RotateRoot() : nullptr;
    Engine::GameObject* holder = Engine::GameObject::Create(shot.name() + "_parent");
    // The two flags differ on purpose. With false the new holder keeps its local pose and so sits
    // at the parent's origin; with true the shot keeps its world pose and stays where it hit.
    // Passing false for the shot would make it jump.
    holder->transform()->SetParent(rotateRoot != nullptr ? rotateRoot : target.transform(), false);
    shot.transform()->SetParent(holder->transform(), true);
}

// Without fracture geometry the method stops before both steps, so the stuck shots stay under the
// boss.
void BossTargetBehaviour::ShootEvents_OnTargetDestroyed(const ShootGrindableHitInfo& info) {
    if (!TargetDef::IsTargetOf(*gameObject(), info.TargetDef.Get()) || !fractureGeometry) {
        return;
    }
    FractureHelper::Explode(*fractureGeometry, force, radius);
    // May be null. ReParentCannonShots then has only the surface search to find a parent with.
    Engine::GameObject* pieces = fractureGeometry->piecesRoot();
    ReParentCannonShots(*info.TargetDef, pieces != nullptr ? pieces->transform() : nullptr);
}

// Tries two ways to find a parent for each shot: the collider its flight axis meets, then the
// nearest piece. It runs after the explosion, so that the pieces are there to be chosen.
void BossTargetBehaviour::ReParentCannonShots(TargetDef& targetDef, Engine::Transform* piecesParent) {
    for (const ITargetShot* shot : targetDef.GetComponentsInChildren<ITargetShot>(true)) {
        Engine::Transform* shotTransform = shot->FlightObject();
        // A shot component can sit below the target while its flight object is missing or hangs
        // elsewhere; such a shot keeps the parent it has.
        if (shotTransform == nullptr || !shotTransform->IsChildOf(targetDef.transform())) {
            continue;
        }
        Engine::Transform* parent = nullptr;
        // The surface search runs along the grindable's up axis, the axis it flew along; the flight object's own
        // axes point elsewhere.
        Engine::RaycastHit hit;
        if (TargetSurface::TryFindGrindableHit(shot->FlightAxis(), targetDef, hit)) {
            parent = hit.collider->transform();
        } else if (piecesParent != nullptr) {
            // Starting at infinity lets the first piece win against nothing, and the strict
            // comparison keeps the earlier of two equals: distances 3, 1, 1 choose the second
            // piece. With no pieces the parent stays null.
            float nearest = std::numeric_limits<float>::infinity();
            for (int i = 0; i < piecesParent->childCount(); ++i) {
                Engine::Transform* piece = piecesParent->GetChild(i);
                const float distance = (piece->position() - shotTransform->position()).magnitude();
                if (distance < nearest) {
                    nearest = distance;
                    parent = piece;
                }
            }
        }
        // Keeping the world pose leaves the shot visibly in place while its parent changes.
        shotTransform->SetParent(parent, true);
    }
}

} // namespace Brindle::ShootingGallery::Targets
