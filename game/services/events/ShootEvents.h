#pragma once
// ShootEvents: the events of the shooting domain of the game event hub, one event per occurrence and one raise
// method per event, named by its verb. Raising runs the handlers at once (GameEvent.h).
//
// Thread: the main thread only.

#include "game/services/events/GameEvent.h"
#include "game/services/events/ShootEventInfos.h"

namespace Brindle::Services::Events {

class ShootEvents final {
public:
    GameEvent<> CannonLoaded{"CannonLoaded"};
    GameEvent<const AimFinishEventInfo&> AimFinished{"AimFinished"};
    GameEvent<> CannonShot{"CannonShot"};
    GameEvent<const TargetApproachingInfo&> TargetApproaching{"TargetApproaching"};
    GameEvent<const ShootGrindableHitInfo&> TargetDestroyed{"TargetDestroyed"};
    GameEvent<const ShootGrindableHitInfo&> TargetDamaged{"TargetDamaged"};
    GameEvent<const WallHitEventInfo&> WallHit{"WallHit"};
    GameEvent<const ShootFinishEventInfo&> ShootFinished{"ShootFinished"};

    void LoadCannon() const { CannonLoaded.Invoke(); }
    void FinishAim(const AimFinishEventInfo& info) const { AimFinished.Invoke(info); }
    void ShootCannon() const { CannonShot.Invoke(); }
    void ApproachTarget(const TargetApproachingInfo& info) const { TargetApproaching.Invoke(info); }
    void DestroyTarget(const ShootGrindableHitInfo& info) const { TargetDestroyed.Invoke(info); }
    void DamageTarget(const ShootGrindableHitInfo& info) const { TargetDamaged.Invoke(info); }
    void HitWall(const WallHitEventInfo& info) const { WallHit.Invoke(info); }
    void FinishShoot(const ShootFinishEventInfo& info) const { ShootFinished.Invoke(info); }
    // Calls visit(event) for every event of the domain, in declaration order (the scenario harness listens to
    // all of them by name).
    template <class Visitor> void ForEachEvent(Visitor&& visit) {
        visit(CannonLoaded);
        visit(AimFinished);
        visit(CannonShot);
        visit(TargetApproaching);
        visit(TargetDestroyed);
        visit(TargetDamaged);
        visit(WallHit);
        visit(ShootFinished);
    }
};

} // namespace Brindle::Services::Events
