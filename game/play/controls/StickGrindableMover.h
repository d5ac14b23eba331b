#pragma once
// StickGrindableMover: pushes the grindable onto the grinder while a finger is down on the active stick. On its
// first frame the root comes in from out of view to the idle point along its up axis (OffscreenMoveHelper) and the
// sound "grind_item_add" plays. Every frame: a touch while not cutting sends the root to the cut point in 0.2 s
// and raises GrindableMovedToGrinder(true, 0.2); the end of the touch while cutting sends it back to the idle
// point in 0.2 s and raises GrindableMovedToGrinder(false, 0.2). No stick: nothing.
//
// Disabled while cutting, it raises GrindableMovedToGrinder(false, 0) (no move) so that the camera returns. On
// GrindFinished it kills its motions and disables itself; destroyed, it kills its motions.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "game/services/GrindablesData.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Brindle::Grinding::Controls {

class StickGrindableMover final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(StickGrindableMover)

    static constexpr float MotionDuration = 0.2F;

    bool IsCutting() const noexcept { return isCutting; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void MoveTo(bool toCutPoint);
    void GrindEvents_OnGrindFinished(const Services::Events::GrindFinishEventInfo& info);

    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    std::shared_ptr<Data::Grindables::GrindablesData> grindablesData;
    bool isCutting = false;

    BRINDLE_FIELDS(StickGrindableMover)
};
BRINDLE_TYPE(StickGrindableMover, "Brindle.Grinding.Controls", "StickGrindableMover", Bases<Engine::Behaviour>);

} // namespace Brindle::Grinding::Controls
