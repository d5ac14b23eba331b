#pragma once
// Grinder: the spinning grinder of a level. Every frame while enabled (from GrindableCreated to GrindFinished,
// heard from its waking until its destruction) it sweeps a box down through its cut point and slices every
// grindable part the box meets with its own plane (normal: the grinder's forward axis, through its position), at
// most once a frame (the frame number is the slice id); each part's listener removes the piece beyond the plane.
// A part that lies wholly beyond the plane cannot be cut (the plane misses it) and is removed whole, so a grind
// always reaches the end of the part. GrindSliceMade is raised once a frame in which something was cut or removed,
// with the hit point nearest to the cut point.
//
// The sweep: a box of boxCastSize, centred boxCastSize.y above the cut point along its up axis, world-aligned,
// moving down that axis without limit, over every layer but the ignore-raycast one; at most 20 hits are used.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <array>
#include <memory>
#include <vector>

namespace Brindle::Grinding::Sliceables {
class GrindableSlicer;
}

namespace Brindle::Grinding::Grinders {

class Grinder final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(Grinder)

    static constexpr int MaxHits = 20;

    const Engine::Ref<Engine::Transform>& CutPointRoot() const noexcept { return cutPointRoot; }
    const Engine::Vector3& BoxCastSize() const noexcept { return boxCastSize; }
    void SetBoxCastSize(const Engine::Vector3& size) { boxCastSize = size; }
    void SetCutPointRoot(Engine::Ref<Engine::Transform> root) { cutPointRoot = root; }

    // The cut point plus its forward axis times zOffset.
    Engine::Vector3 TransformCutPoint(float zOffset) const;
    // The grinder's own node applied to (0, 0, zOffset).
    Engine::Vector3 TransformSlicePoint(float zOffset) const;

    // One sweep and its slices (the per-frame update).
    void Sweep();

protected:
    void Awake() override;
    void Update() override { Sweep(); }
    void OnDestroy() override;

private:
    void GrindEvents_OnGrindableCreated();
    void GrindEvents_OnGrindFinished(const Services::Events::GrindFinishEventInfo& info);

    Engine::Vector3 boxCastSize{1, 1, 1};
    Engine::Ref<Engine::Transform> cutPointRoot;
    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    std::array<Engine::RaycastHit, MaxHits> hitBuffer{};
    std::vector<Sliceables::GrindableSlicer*> sliceables;

    BRINDLE_FIELDS(Grinder, BRINDLE_FIELD(boxCastSize), BRINDLE_FIELD(cutPointRoot))
};
BRINDLE_TYPE(Grinder, "Brindle.Grinding.Grinders", "Grinder", Bases<Engine::Behaviour>);

} // namespace Brindle::Grinding::Grinders
