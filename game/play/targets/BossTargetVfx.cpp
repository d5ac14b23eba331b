/*
 * Spawns the boss's short-lived effects and the marks that shots leave on it. The end of the
 * fall-down places one effect at its anchor; damage and destruction both go through
 * TrySpawnTargetHitVfx, which checks the target, places the effect at the hit point and reports
 * whether it did. Damage then adds a decal, sized by the zone that the last AimFinished left in
 * shootingAimZone, so that event has to come before the hit. Templates are loaded by path at the
 * time of use, and one that does not load just leaves its effect out.
 */
#include "game/play/targets/BossTargetVfx.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/DecalProjector.h"
#include "game/play/LevelController.h"
#include "game/play/targets/BossTargetBehaviour.h"
#include "game/play/targets/TargetDef.h"
#include "game/services/ServicesHub.h"

BRINDLE_COMPONENT(Brindle::ShootingGallery::Targets::BossTargetVfx);

namespace Brindle::ShootingGallery::Targets {

using Gx::Services::AimZone;
using Paths::Vfx::Boss::DecalSize;
using Services::Events::AimFinishEventInfo;
using Services::Events::GameEvent;
using Services::Events::ShootGrindableHitInfo;
using HitHandler = GameEvent<const ShootGrindableHitInfo&>::Handler;
using AimHandler = GameEvent<const AimFinishEventInfo&>::Handler;
using PlainHandler = GameEvent<>::Handler;

void BossTargetVfx::Awake() {
    auto& hub = Gx::Services::ServicesHub::Instance();
    gameEventService = hub.GameEventService();
    levelService = hub.LevelService();
}

void BossTargetVfx::OnEnable() {
    const Engine::Ref<Engine::Object> owner(this);
    gameEventService->GetBossEvents().TargetFallDownEnded.Add(
        PlainHandler(this, &BossTargetVfx::BossEvents_OnTargetFallDownEnded), owner);
    auto& shootEvents = gameEventService->GetShootEvents();
    shootEvents.AimFinished.Add(AimHandler(this, &BossTargetVfx::ShootEvents_OnAimFinished), owner);
    shootEvents.TargetDamaged.Add(HitHandler(this, &BossTargetVfx::ShootEvents_OnTargetDamaged), owner);
    shootEvents.TargetDestroyed.Add(HitHandler(this, &BossTargetVfx::ShootEvents_OnTargetDestroyed), owner);
}

void BossTargetVfx::OnDisable() {
    gameEventService->GetBossEvents().TargetFallDownEnded.Remove(
        PlainHandler(this, &BossTargetVfx::BossEvents_OnTargetFallDownEnded));
    auto& shootEvents = gameEventService->GetShootEvents();
    shootEvents.AimFinished.Remove(AimHandler(this, &BossTargetVfx::ShootEvents_OnAimFinished));
    shootEvents.TargetDamaged.Remove(HitHandler(this, &BossTargetVfx::ShootEvents_OnTargetDamaged));
    shootEvents.TargetDestroyed.Remove(HitHandler(this, &BossTargetVfx::ShootEvents_OnTargetDestroyed));
}

// Gives null when the template does not load, so callers test the result before using it. The
// parent may be null as well.
Engine::Transform* BossTargetVfx::InstantiateTemplate(std::string_view path, Engine::Transform* parent) {
    const auto effect = Engine::Resources::Load<Engine::Template>(path);
    if (effect == nullptr) {
        return nullptr;
    }
    return Engine::Instantiate(effect, parent)->transform();
}

// AimZone::None falls under the default, so a hit before any finished aim leaves a Small decal.
DecalSize BossTargetVfx::GetDecalSize(AimZone aimZone) {
    switch (aimZone) {
    case AimZone::Green:
        return DecalSize::Large;
    case AimZone::LightGreen1:
    case AimZone::LightGreen2:
        return DecalSize::Medium;
    default:
        return DecalSize::Small;
    }
}

// True means that the target is this boss, that the hit has a point and that the effect exists.
// The damage handler relies on this when it reads GrindableHit without a test of its own.
bool BossTargetVfx::TrySpawnTargetHitVfx(const ShootGrindableHitInfo& hitInfo, std::string_view path) {
    if (!TargetDef::IsTargetOf(*gameObject(), hitInfo.TargetDef.Get()) || !hitInfo.GrindableHit.has_value()) {
        return false;
    }
    // The effect hangs under the level and not under the boss, so it stays at the hit point while
    // the boss moves. With no active level of this class the parent stays null.
    Engine::Transform* levelRoot = nullptr;
    if (auto* level = dynamic_cast<Level::LevelController*>(levelService->ActiveLevel())) {
        levelRoot = level->transform();
    }
    Engine::Transform* effect = InstantiateTemplate(path, levelRoot);
    if (effect == nullptr) {
        return false;
    }
    // Set after the effect has its parent, and as a world position, because the hit point is not
    // relative to the level root. The rotation stays as the template gives it.
    effect->SetPosition(hitInfo.GrindableHit->point);
    // The removal is booked at once with a delay, so no list of running effects is needed.
    Engine::Object::Destroy(effect->gameObject(), HitVfxLifetime);
    return true;
}

// Takes no target and checks none: the event carries no data, and this component answers it with
// its own anchor.
void BossTargetVfx::BossEvents_OnTargetFallDownEnded() {
    if (Engine::Transform* effect = InstantiateTemplate(Paths::Vfx::Boss::FallDown, fallDownVfxAnchor.Get())) {
        Engine::Object::Destroy(effect->gameObject(), FallDownVfxLifetime);
    }
}

void BossTargetVfx::ShootEvents_OnAimFinished(const AimFinishEventInfo& info) {
    shootingAimZone = info.AimZone;
}

void BossTargetVfx::ShootEvents_OnTargetDamaged(const ShootGrindableHitInfo& info) {
    const TargetDef* target = info.TargetDef.Get();
    // The null test comes first because the path is built from the target's type. A false result
    // also skips the decal, so a hit effect that fails to load leaves no mark either.
    if (target == nullptr || !TrySpawnTargetHitVfx(info, Paths::Vfx::Boss::GetGrindableStuck(target->TargetType()))) {
        return;
    }
    const auto decal = Engine::Resources::Load<Engine::Template>(
        Paths::Vfx::Boss::GetGrindableDecal(target->TargetType(), GetDecalSize(shootingAimZone)));
    // The decal is projected onto the object that carries BossTargetBehaviour, which need not be
    // the target's root. Without one, the hit effect still plays but no mark is made.
    auto* surface = target->GetComponentInChildren<BossTargetBehaviour>();
    if (decal == nullptr || surface == nullptr) {
        return;
    }
    Engine::DecalProjector::Project(*decal, *surface->gameObject(), info.GrindableHit->point,
                                    info.GrindableHit->normal);
}

// The result is dropped because nothing follows the effect here: a destroying hit adds no decal of
// its own.
void BossTargetVfx::ShootEvents_OnTargetDestroyed(const ShootGrindableHitInfo& info) {
    if (const TargetDef* target = info.TargetDef.Get()) {
        TrySpawnTargetHitVfx(info, Paths::Vfx::Boss::GetDestruction(target->TargetType()));
    }
}

} // namespace Brindle::ShootingGallery::Targets
