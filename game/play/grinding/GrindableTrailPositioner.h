#pragma once
// GrindableTrailPositioner: keeps a grindable's trail (its "_Trail" object, GrindableRoot::FindTrail) on the side of
// the grindable away from the camera, so that the ribbon it leaves behind the flying shot is drawn behind the
// grindable and never across it. The grindable root adds it to the trail when it sets the grindable up.
//
// Every frame in the late phase, with g the root's position and u its up axis: c is the direction from g to the
// camera, projected onto the plane across u; o is the trail's offset from g. The offset is turned about u so that
// its part in that plane points against c: the trail keeps its distance from the axis and its height along it, and
// only its side changes. Angles are measured about u from the root's right axis (a_c to c, a_o to o), and the turn
// is a_c + 180 - a_o degrees. A camera on the root's axis (c of no length) gives no side: the trail stays where it
// is that frame.
//
// grindableTransform is the node of the GrindableRoot above the trail and cameraTransform the node of the game
// manager's game camera; each is taken when the component wakes unless it was set before. Without either the
// trail is left alone.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

namespace Brindle::Grinding {

class GrindableTrailPositioner final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(GrindableTrailPositioner)

    Engine::Ref<Engine::Transform> grindableTransform;
    Engine::Ref<Engine::Transform> cameraTransform;

    // Puts the trail on the far side of the grindable from the camera (the late-phase step).
    void Reposition();

protected:
    void Awake() override;
    void LateUpdate() override { Reposition(); }

    BRINDLE_FIELDS(GrindableTrailPositioner, BRINDLE_FIELD(grindableTransform), BRINDLE_FIELD(cameraTransform))
};
BRINDLE_TYPE(GrindableTrailPositioner, "Brindle.Grinding", "GrindableTrailPositioner", Bases<Engine::Behaviour>);

} // namespace Brindle::Grinding
