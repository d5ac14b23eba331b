#pragma once
// GrindLimit: the limit zone of one grindable, on its root. Initialize(meshObject, type) splits an invisible copy of
// the mesh object at the kind's limit height (SplitHelper::CreateGrindableSplit) and measures the part to save:
// SafeLocalZone, its bounding box in the root's space (its top r x H below the root's origin for a mesh of height H
// whose top stands at the origin), and Section, the outline of its cross-section at the limit. Both pieces go at
// the end of the frame; the zone and the section never change afterwards.
//
// A split that cuts nothing (the mesh has nothing at the limit height) measures no part to save: the zone is the
// whole mesh's bounds and the section has no outline (its extent is 0).
//
// The limit line: in the late phase it writes "_LimitZoneOrigin" (the root-space point on the vertical axis at the
// zone's top plus half the line's width, in world space, w 0) and "_LimitZoneNormal" (the root's up axis, w 0).
// Only the grindable being ground writes them: from its set-up until the grind finishes. Several grindables
// exist at once in boss levels, and a parked one must not move the line of the one being ground.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/math/Bounds.h"
#include "game/play/grinding/limit/GrindLimitSection.h"
#include "game/services/GrindableType.h"
#include "game/services/GrindablesData.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <optional>

namespace Brindle::Grinding::Limit {

class GrindLimit final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(GrindLimit)

    // The split at the kind's grindLimitHeightRatio.
    void Initialize(Engine::GameObject& meshObject, GrindableType grindableType);
    // The split at a given ratio (strictly between 0 and 1).
    void Initialize(Engine::GameObject& meshObject, float grindLimitHeightRatio);

    const Engine::Bounds& SafeLocalZone() const noexcept { return safeLocalZone; }
    void SetSafeLocalZone(const Engine::Bounds& zone) { safeLocalZone = zone; }
    const std::optional<GrindLimitSection>& Section() const noexcept { return section; }
    void SetSection(std::optional<GrindLimitSection> value) { section = std::move(value); }
    // Whether this limit writes the line's globals (from the set-up until the grind finishes).
    bool IsWritingLimitLine() const noexcept { return writingLimitLine; }

    // The line's origin in world space.
    Engine::Vector3 LimitLineOrigin() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void GrindEvents_OnGrindFinished(const Services::Events::GrindFinishEventInfo& info);

    std::shared_ptr<Data::Grindables::GrindablesData> grindablesData;
    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    Engine::Bounds safeLocalZone;
    std::optional<GrindLimitSection> section;
    bool writingLimitLine = false;

    BRINDLE_FIELDS(GrindLimit)
};
BRINDLE_TYPE(GrindLimit, "Brindle.Grinding.Limit", "GrindLimit", Bases<Engine::Behaviour>);

} // namespace Brindle::Grinding::Limit
