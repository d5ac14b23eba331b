/*
 * Shows the boss's mood by swapping the material of one renderer, and hides that renderer's object
 * when the boss is destroyed. Awake sets the starting face, and the two event handlers, attached
 * while the component is enabled, make the later changes. Nothing here brings an earlier face
 * back.
 */
#include "game/play/targets/BossTargetEmotions.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/play/targets/TargetDef.h"
#include "game/services/ServicesHub.h"

BRINDLE_COMPONENT(Brindle::ShootingGallery::Targets::BossTargetEmotions);

namespace Brindle::ShootingGallery::Targets {

using Services::Events::GameEvent;
using Services::Events::ShootGrindableHitInfo;
using HitHandler = GameEvent<const ShootGrindableHitInfo&>::Handler;
using PlainHandler = GameEvent<>::Handler;

// The idle face is set here and not in OnEnable, so enabling the component again does not wipe out
// the losing face.
void BossTargetEmotions::Awake() {
    gameEventService = Gx::Services::ServicesHub::Instance().GameEventService();
    if (emotionsRenderer) {
        emotionsRenderer->SetSharedMaterial(idleMaterial);
    }
}

void BossTargetEmotions::OnEnable() {
    const Engine::Ref<Engine::Object> owner(this);
    gameEventService->GetBossEvents().LevelLost.Add(PlainHandler(this, &BossTargetEmotions::BossEvents_OnLevelLost),
                                                    owner);
    gameEventService->GetShootEvents().TargetDestroyed.Add(
        HitHandler(this, &BossTargetEmotions::ShootEvents_OnTargetDestroyed), owner);
}

void BossTargetEmotions::OnDisable() {
    gameEventService->GetBossEvents().LevelLost.Remove(PlainHandler(this, &BossTargetEmotions::BossEvents_OnLevelLost));
    gameEventService->GetShootEvents().TargetDestroyed.Remove(
        HitHandler(this, &BossTargetEmotions::ShootEvents_OnTargetDestroyed));
}

// Needs no target check, since the loss concerns the whole level and not one target.
void BossTargetEmotions::BossEvents_OnLevelLost() {
    if (emotionsRenderer) {
        emotionsRenderer->SetSharedMaterial(playerLoseMaterial);
    }
}

void BossTargetEmotions::ShootEvents_OnTargetDestroyed(const ShootGrindableHitInfo& info) {
    // The face belongs to the target on its own object.
    const TargetDef* own = GetComponent<TargetDef>();
    // The null test on own matters: without it, an event with no target would match an object that
    // has no TargetDef, as both pointers would be null.
    if (own == nullptr || info.TargetDef.Get() != own || !emotionsRenderer) {
        return;
    }
    emotionsRenderer->gameObject()->SetActive(false);
}

} // namespace Brindle::ShootingGallery::Targets
