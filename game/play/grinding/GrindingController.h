#pragma once
// GrindingController: the grinding of one level, on the level's root (added by the level controller). It creates
// each grindable and decides when its grind ends.
//
// CreateGrindable(type): the object "Grindable_root_<type>" with a GrindableRoot becomes ActiveGrindable, under the
// controller's node with local pose zero, is set up (GrindableRoot::Initialize), the finish rules are armed
// (ProgressChanged and TouchEnded heard), GrindableCreated is raised and the last automatic tilt is reset to -1.
//
// The finish rules, each ending in SendFinishGrindEvent (which disarms the rules and raises GrindFinished with the
// active grindable's CorrectProgress and IncorrectProgress):
//   - ProgressChanged(total): total >= 1 while no automatic tilt has been reported (autoAttackAngle <= 0);
//   - TouchEnded: the automatic tilt has reached the data's tolerance angle, or the total progress has reached the
//     kind's autoLaunchProgress;
//   - GrindAutoAttackAngleChanged(angle) (heard while enabled): the angle is kept; angle >= the kind's
//     autoAttackAngleLimit.
// The finish is logged with its result ("[GrindingController] The grind finished: correct progress 0.950, incorrect
// progress 0.050."), so a run's log shows how each grind ended.
// The rules look the kind's record up at each check. A rule that fires with no active grindable (it was released)
// does nothing: there is nothing to finish.
//
// ReleaseActiveGrindable() answers the active grindable and clears it (none: Runtime::InvalidOperationError);
// SetActiveGrindable(root) makes a parked one active again (none: Runtime::ArgumentNullError "grindableRoot").
// Grinder: the first Grinder under the level's root when the controller wakes (the level's grinder is built by its
// holder before the level controller is added).
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/services/GrindableType.h"
#include "game/services/GrindablesData.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Brindle::Grinding::Grinders {
class Grinder;
}

namespace Brindle::Grinding {

class GrindableRoot;

class GrindingController final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(GrindingController)

    GrindableRoot* CreateGrindable(GrindableType grindableType);
    GrindableRoot* ReleaseActiveGrindable();
    void SetActiveGrindable(GrindableRoot* grindableRoot);

    Grinders::Grinder* Grinder() const { return grinder.Get(); }
    GrindableRoot* ActiveGrindable() const { return activeGrindable.Get(); }
    // The last automatic tilt reported since the grindable was created (-1: none).
    float AutoAttackAngle() const noexcept { return autoAttackAngle; }

    void SendFinishGrindEvent();
    bool IsAutoLaunchProgressAchieved() const;
    bool IsAutoAttackAngleLimitAchieved(float angle) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void TakeServices();
    void Arm();
    void Disarm();
    void GrindEvents_OnProgressChanged(float progress);
    void GrindEvents_OnTouchEnded();
    void GrindEvents_OnGrindAutoAttackAngleChanged(float angle);
    std::shared_ptr<Data::Grindables::GrindableAssetData> ActiveData() const;

    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    std::shared_ptr<Data::Grindables::GrindablesData> grindablesData;
    float autoAttackAngle = -1.0F;
    Engine::Ref<Grinders::Grinder> grinder;
    Engine::Ref<GrindableRoot> activeGrindable;
    bool armed = false;

    BRINDLE_FIELDS(GrindingController)
};
BRINDLE_TYPE(GrindingController, "Brindle.Grinding", "GrindingController", Bases<Engine::Behaviour>);

} // namespace Brindle::Grinding
