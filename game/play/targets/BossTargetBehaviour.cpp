#include "game/play/targets/BossTargetBehaviour.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/PreFracturedGeometry.h"
#include "game/play/targets/FractureHelper.h"
#include "game/play/targets/TargetDef.h"
#include "game/services/ServicesHub.h"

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

bool BossTargetBehaviour::IsOwnTarget(const ShootGrindableHitInfo& info) const {
    const TargetDef* own = TargetDef::Of(*gameObject());
    return own != nullptr && info.TargetDef.Get() == own;
}

// Sticking the shot needs the shot's components (game/play/shooting), which are not in the tree yet.
void BossTargetBehaviour::ShootEvents_OnTargetDamaged(const ShootGrindableHitInfo& /*info*/) {}

void BossTargetBehaviour::StickShot(Engine::GameObject& /*shot*/, TargetDef& /*target*/) {}

void BossTargetBehaviour::ShootEvents_OnTargetDestroyed(const ShootGrindableHitInfo& info) {
    if (!IsOwnTarget(info) || !fractureGeometry) {
        return;
    }
    FractureHelper::Explode(*fractureGeometry, force, radius);
    Engine::GameObject* pieces = fractureGeometry->piecesRoot();
    ReParentCannonShots(*info.TargetDef, pieces != nullptr ? pieces->transform() : nullptr);
}

void BossTargetBehaviour::ReParentCannonShots(TargetDef& /*targetDef*/, Engine::Transform* /*piecesParent*/) {}

} // namespace Brindle::ShootingGallery::Targets
