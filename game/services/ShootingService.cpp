/*
 * Turns the end of an aim into the damage the shot carries, then lets that damage be used up. The
 * constructor subscribes to the aim-finished event and the destructor unsubscribes; in between,
 * each handled event replaces the single field `damage` according to the active level's mode, and
 * DecreaseDamage lowers it until the next event. What is left of an earlier shot is therefore not
 * added to the new one, and the damage has to be read after the event has been handled.
 */
#include "game/services/ShootingService.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/services/abtest/AbTestServiceExtension.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <cmath>

namespace Gx::Services {

namespace {

using Brindle::Services::Events::AimFinishEventInfo;
using Brindle::Services::Events::GameEvent;

using AimFinishedHandler = GameEvent<const AimFinishEventInfo&>::Handler;

// A damage that is negative or not a number carries nothing.
float Sound(float value) noexcept {
    // Infinity fails the finiteness test too, so it becomes 0 instead of an endless damage.
    return std::isfinite(value) && value > 0.0F ? value : 0.0F;
}

// The level's own answers, from the component on its root that gives them.
const IShootingLevel* FindShootingLevel(Brindle::Level::ILevelService& levelService) {
    // Gives null both when there is no level and when the level is not a Component, so the caller
    // has to handle null.
    auto* level = dynamic_cast<Engine::Component*>(levelService.ActiveLevel());
    if (level == nullptr) {
        return nullptr;
    }
    return level->GetComponent<IShootingLevel>();
}

} // namespace

ShootingService::ShootingService(std::shared_ptr<Brindle::Level::ILevelService> levelService,
                                 std::shared_ptr<Brindle::Services::Events::IGameEventService> gameEventService)
    : levelService(std::move(levelService)), gameEventService(std::move(gameEventService)) {
    if (this->levelService == nullptr) {
        throw Runtime::ArgumentNullError("levelService");
    }
    if (this->gameEventService == nullptr) {
        throw Runtime::ArgumentNullError("gameEventService");
    }
    // Subscribing comes last: if a check above throws, the destructor does not run, and a handler
    // added earlier would stay behind with a dangling `this`.
    this->gameEventService->GetShootEvents().AimFinished.Add(
        AimFinishedHandler(this, &ShootingService::ShootEvents_OnAimFinished));
}

ShootingService::~ShootingService() {
    gameEventService->GetShootEvents().AimFinished.Remove(
        AimFinishedHandler(this, &ShootingService::ShootEvents_OnAimFinished));
}

void ShootingService::DecreaseDamage(float v) {
    // An overshoot ends at 0: with 5 left, taking 8 gives -3, which becomes 0. A negative or
    // non-finite `v` takes nothing.
    damage = Sound(damage - Sound(v));
}

float ShootingService::ZoneFactor(AimZone zone) noexcept {
    switch (zone) {
    case AimZone::LightGreen1:
        return 1.0F;
    case AimZone::LightGreen2:
        return 2.0F;
    case AimZone::Yellow1:
        return 3.0F;
    case AimZone::Yellow2:
        return 6.0F;
    case AimZone::Yellow3:
        return 9.0F;
    default:
        return 0.0F;
    }
}

float ShootingService::GetDefaultDamage(float correctProgress, float multiplier, int targetsCount,
                                        AimZone zone) noexcept {
    // Finiteness is tested before the clamp, so an infinite progress counts as 0, not 1.
    const float p = std::isfinite(correctProgress) ? std::clamp(correctProgress, 0.0F, 1.0F) : 0.0F;
    const float m = Sound(multiplier);
    // With an empty row no target can take damage, so the zone's share does not matter; 1 keeps it defined.
    const float n = static_cast<float>(targetsCount);
    // Yellow1 with 10 targets gives 1 - 3 / 10 = 0.7; Yellow3 with 6 gives 1 - 9 / 6 = -0.5,
    // clamped to 0. The count is tested first, so a row of 0 never divides.
    const float share = targetsCount > 0 ? std::clamp(1.0F - ZoneFactor(zone) / n, 0.0F, 1.0F) : 1.0F;
    return Sound((p * m) * share);
}

void ShootingService::ShootEvents_OnAimFinished(const AimFinishEventInfo& info) {
    if (levelService->ActiveLevel() == nullptr) {
        // No level, nothing to damage: the shot carries nothing.
        damage = 0.0F;
        return;
    }
    const IShootingLevel* level = FindShootingLevel(*levelService);
    // A null level becomes None and ends in the throwing default case, which is why the two cases
    // below may use `level` unchecked.
    const IShootingLevel::ModeKind mode = level != nullptr ? level->Mode() : IShootingLevel::ModeKind::None;
    switch (mode) {
    case IShootingLevel::ModeKind::Default:
        damage = GetDefaultDamage(level->GrindCorrectProgress(),
                                  AbTestServiceExtension::GetAbTestDataOrDefaults()->cannonShotDamageMultiplier,
                                  level->TargetsCount(), info.AimZone);
        return;
    case IShootingLevel::ModeKind::Boss: {
        const Brindle::Data::Boss::IBossLevelData* data = level->BossLevelData();
        if (data == nullptr) {
            throw Runtime::InvalidOperationError("The boss level has no level data.");
        }
        // The record's figure stands alone here: neither grind progress nor the A/B multiplier
        // changes it.
        damage = Sound(data->GetDamageByZone(info.AimZone));
        return;
    }
    default:
        throw Runtime::InvalidOperationError("The active level has neither a default nor a boss mode controller.");
    }
}

} // namespace Gx::Services
