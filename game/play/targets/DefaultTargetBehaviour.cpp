/*
 * Connects the shoot events to the fracture of the target this component sits on. Awake has to
 * supply the event service before OnEnable subscribes through it, and OnDisable undoes the same
 * two subscriptions. Both handlers receive hits on other targets too, so each filters by target
 * before it hands the geometry to FractureHelper.
 */
#include "game/play/targets/DefaultTargetBehaviour.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/FractureGeometry.h"
#include "game/play/targets/FractureHelper.h"
#include "game/play/targets/TargetDef.h"
#include "game/services/ServicesHub.h"
#include "runtime/Errors.h"

BRINDLE_COMPONENT(Brindle::ShootingGallery::Targets::DefaultTargetBehaviour);

namespace Brindle::ShootingGallery::Targets {

using Services::Events::GameEvent;
using Services::Events::ShootGrindableHitInfo;
using HitHandler = GameEvent<const ShootGrindableHitInfo&>::Handler;

void DefaultTargetBehaviour::Awake() {
    gameEventService = Gx::Services::ServicesHub::Instance().GameEventService();
}

void DefaultTargetBehaviour::Start() {
    // The handlers test this reference themselves, so a hit that arrives while it is empty is
    // ignored instead of dereferencing null.
    fractureGeometry = GetComponent<Engine::FractureGeometry>();
    if (!fractureGeometry) {
        throw Runtime::InvalidOperationError("");
    }
}

void DefaultTargetBehaviour::OnEnable() {
    auto& shootEvents = gameEventService->GetShootEvents();
    shootEvents.TargetDestroyed.Add(HitHandler(this, &DefaultTargetBehaviour::ShootEvents_OnTargetDestroyed),
                                    Engine::Ref<Engine::Object>(this));
    shootEvents.TargetDamaged.Add(HitHandler(this, &DefaultTargetBehaviour::ShootEvents_OnTargetDamaged),
                                  Engine::Ref<Engine::Object>(this));
}

void DefaultTargetBehaviour::OnDisable() {
    auto& shootEvents = gameEventService->GetShootEvents();
    // Remove gets a newly built handler, so its object and method must be the same pair that
    // OnEnable passed to Add.
    shootEvents.TargetDestroyed.Remove(HitHandler(this, &DefaultTargetBehaviour::ShootEvents_OnTargetDestroyed));
    shootEvents.TargetDamaged.Remove(HitHandler(this, &DefaultTargetBehaviour::ShootEvents_OnTargetDamaged));
}

void DefaultTargetBehaviour::ShootEvents_OnTargetDamaged(const ShootGrindableHitInfo& info) {
    if (!TargetDef::IsTargetOf(*gameObject(), info.TargetDef.Get()) || !fractureGeometry) {
        return;
    }
    FractureHelper::Crack(*fractureGeometry);
}

void DefaultTargetBehaviour::ShootEvents_OnTargetDestroyed(const ShootGrindableHitInfo& info) {
    // Without the ownership test, one destroyed target would blow apart every target listening to
    // the event.
    if (!TargetDef::IsTargetOf(*gameObject(), info.TargetDef.Get()) || !fractureGeometry) {
        return;
    }
    FractureHelper::Explode(*fractureGeometry, force, radius);
}

} // namespace Brindle::ShootingGallery::Targets
