#include "game/play/shooting/CannonShot.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/shooting/CannonShotPhysics.h"
#include "game/play/shooting/LevelWall.h"
#include "game/play/targets/TargetDef.h"
#include "game/play/targets/TargetHitCollider.h"
#include "game/play/targets/TargetSurface.h"
#include "game/services/ServicesHub.h"

#include <algorithm>
#include <cmath>
#include <optional>

BRINDLE_COMPONENT(Brindle::ShootingGallery::Cannon::CannonShot);

namespace Brindle::ShootingGallery::Cannon {

namespace {

using Services::Events::ShootFinishEventInfo;
using Services::Events::ShootGrindableHitInfo;
using Services::Events::WallHitEventInfo;
using Targets::TargetDef;

// The damage a contact can spend: what the shot carries, at most the target's health, never below 0 (a damage
// that is negative or not a number would otherwise heal the target).
float SpendableDamage(float damage, float health) {
    const float d = std::min(damage, health);
    return std::isfinite(d) && d > 0.0F ? d : 0.0F;
}

// A hit event's record: the target, and where the grindable's axis meets it when it does.
ShootGrindableHitInfo HitInfo(const Engine::Transform& grindable, TargetDef& target) {
    ShootGrindableHitInfo info{&target, std::nullopt};
    Engine::RaycastHit hit;
    if (Targets::TargetSurface::TryFindGrindableHit(grindable, target, hit)) {
        info.GrindableHit = hit;
    }
    return info;
}

} // namespace

void CannonShot::Awake() {
    auto& hub = Gx::Services::ServicesHub::Instance();
    gameEventService = hub.GameEventService();
    shootingService = hub.ShootingService();
    // The body never moves by physics, only with the shot object; it is there so that the shapes report contacts.
    auto* body = gameObject()->AddComponent<Engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetConstraints(Engine::RigidbodyConstraints::FreezeAll);
}

Engine::Transform* CannonShot::FlightObject() const {
    const auto* flight = GetComponentInParent<CannonShotPhysics>(true);
    return flight != nullptr ? flight->transform() : nullptr;
}

void CannonShot::OnCollisionEnter(const Engine::Collision& collision) {
    Engine::Collider* other = collision.collider.Get();
    if (other == nullptr) {
        return;
    }
    if (TargetDef* target = TargetDef::Of(*other->gameObject())) {
        // A target with a hit marker counts only through the marker's own shape.
        const auto* marker = target->GetComponentInChildren<Targets::TargetHitCollider>(true);
        if (marker != nullptr && marker->gameObject() != other->gameObject()) {
            return;
        }
        ProcessTargetContact(*target);
        return;
    }
    if (auto* wall = other->GetComponent<LevelWall>()) {
        ProcessWallContact(*wall);
    }
}

void CannonShot::ProcessTargetContact(TargetDef& target) {
    if (target.WasHealthDecreasedToZero()) {
        return;
    }
    finalTarget = &target;
    const float spent = SpendableDamage(shootingService->Damage(), target.Health());
    shootingService->DecreaseDamage(spent);
    target.DecreaseHealth(spent);
    auto& shoot = gameEventService->GetShootEvents();
    if (target.Health() <= 0.0F) {
        shoot.DestroyTarget(HitInfo(*transform(), target));
        return;
    }
    if (spent > 0.0F) {
        shoot.DamageTarget(HitInfo(*transform(), target));
    }
    Finish();
}

void CannonShot::ProcessWallContact(LevelWall& wall) {
    if (!wasWallHit) {
        wasWallHit = true;
        gameEventService->GetShootEvents().HitWall(WallHitEventInfo{&wall, transform()});
    }
    Finish();
}

void CannonShot::Finish() {
    if (isFinished) {
        return;
    }
    isFinished = true;
    gameEventService->GetShootEvents().FinishShoot(ShootFinishEventInfo{transform(), finalTarget});
}

} // namespace Brindle::ShootingGallery::Cannon
