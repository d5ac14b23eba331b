#pragma once
// GrindableRoot: one grindable, on its root object "Grindable_root_<type>" (made by the grinding controller).
//
// Initialize(type), once, right after the component was added, in this order: Type; the child
// "Auto_rotation_root_<type>" (local pose zero) with the kind's model instantiated under it; the model's single
// renderer whose object's name contains "_Base" is the mesh object (none or several: Runtime::InvalidOperationError,
// nothing after the model is built); the mesh object stops receiving shadows and gets a trigger box and a
// GrindableSlicer capped with a copy of the kind's slice material with both limit keywords on; GrindLimit on the
// root (the invisible split); the limit line's global values; both keywords on in the mesh object's own material;
// the split at the kind's limit ratio (its positive piece is the part to cut, the negative piece the part to save);
// the blink zone of the part to save (GrindLimitBlink::Setup); GrindProgress on the root over both parts; a
// DestroyPositiveCutPart on every part; the trail (an object whose name ends with "_Trail": hidden, with
// GrindableTrailPositioner); RefreshControls().
//
// RefreshControls(): the controls of the current grinding mode (GrindControlMode, ControlModeExtension):
//   None, Manual      - no AutoRotation, no AutoAttackAngle; StickGrindableMover and StickRoller on the root;
//                       the stick controls' volume to save
//   AutoRotate        - no AutoAttackAngle; AutoRotation on the auto-rotation root; mover and roller; the same volume
//   AutoRotateAndTilt - no mover, no roller; AutoRotation; AutoAttackAngle; the automatic tilt's volume to save
// A control already there is kept; one removed goes at once. The controls are put on by the installed
// IGrindControls (the controls folder's, which this folder does not name). A mode outside these fails with
// Runtime::InvalidOperationError before anything changes. It runs again on every change of the control mode until
// the grind finishes.
//
// On the first GrindFinished the root stops listening, switches both limit keywords off in every material under it
// and destroys the blink zone (GrindLimitBlink() is none from then on).
//
// GetBottomMeshWorldPosition(): the bottom of what is left of both parts: the part to cut's node applied to
// (0, the lowest y of both parts' current vertices, 0). The boss mode seats a grindable on its rack with it.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "game/services/GrindableType.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Brindle::Grinding::Limit {
class GrindLimitBlink;
class GrindLimit;
} // namespace Brindle::Grinding::Limit
namespace Brindle::Grinding::Progress {
class GrindProgress;
}

namespace Brindle::Grinding {

class GrindableRoot final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(GrindableRoot)

    void Initialize(GrindableType grindableType);
    void RefreshControls();

    GrindableType Type() const noexcept { return type; }
    void SetType(GrindableType value) noexcept { type = value; }
    Engine::Transform* AutoRotationRoot() const { return autoRotationRoot.Get(); }
    Limit::GrindLimitBlink* GrindLimitBlink() const { return grindLimitBlink.Get(); }
    const Engine::Ref<Engine::MeshFilter>& MeshFilterToCut() const noexcept { return meshFilterToCut; }
    const Engine::Ref<Engine::MeshFilter>& MeshFilterToSave() const noexcept { return meshFilterToSave; }
    // Whether a grinder touches the part to save's blink zone (false once the grind has finished).
    bool IsPassingGrindLimit() const;

    // The first node, among the object and its active descendants in hierarchy order, whose name ends with
    // "_Trail"; none when there is none.
    static Engine::Transform* FindTrail(Engine::GameObject& grindableRoot);
    // Shows or hides the trail; nothing without one.
    void SetTrailActive(bool isActive);
    Engine::Vector3 GetBottomMeshWorldPosition() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void GrindEvents_OnGrindFinished(const Services::Events::GrindFinishEventInfo& info);
    void OnControlModeChanged();

    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    Engine::Ref<Engine::Transform> autoRotationRoot;
    Engine::Ref<Engine::GameObject> trailRoot;
    Engine::Ref<Limit::GrindLimitBlink> grindLimitBlink;
    Engine::Ref<Engine::MeshFilter> meshFilterToCut;
    Engine::Ref<Engine::MeshFilter> meshFilterToSave;
    GrindableType type = GrindableType::None;
    bool listening = false;
    bool finished = false;

    BRINDLE_FIELDS(GrindableRoot)
};
BRINDLE_TYPE(GrindableRoot, "Brindle.Grinding", "GrindableRoot", Bases<Engine::Behaviour>);

namespace GrindableRootExtension {
Limit::GrindLimit* GetGrindLimit(const GrindableRoot& grindableRoot);
Progress::GrindProgress* GetProgress(const GrindableRoot& grindableRoot);
} // namespace GrindableRootExtension

} // namespace Brindle::Grinding
