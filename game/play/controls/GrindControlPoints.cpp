/*
 * Finds the grinder afresh on each call by climbing from the control to its grinding controller,
 * and has that grinder turn a configured offset into a position.
 */
#include "game/play/controls/GrindControlPoints.h"

#include "engine/core/Component.h"
#include "game/play/grinding/GrindingController.h"
#include "game/play/grinding/grinders/Grinder.h"

namespace Brindle::Grinding::Controls::GrindControlPoints {

Grinders::Grinder* ActiveGrinder(const Engine::Component& control) {
    // The true includes inactive parents, so a control under a parked level still finds its
    // controller.
    const auto* controller = control.GetComponentInParent<GrindingController>(true);
    return controller != nullptr ? controller->Grinder() : nullptr;
}

std::optional<Engine::Vector3> CutPoint(const Engine::Component& control,
                                        const Data::Grindables::GrindablesData& grindablesData) {
    const Grinders::Grinder* grinder = ActiveGrinder(control);
    if (grinder == nullptr || !grinder->CutPointRoot()) {
        return std::nullopt;
    }
    return grinder->TransformCutPoint(grindablesData.GrinderCutOffset());
}

std::optional<Engine::Vector3> IdlePoint(const Engine::Component& control,
                                         const Data::Grindables::GrindablesData& grindablesData) {
    const Grinders::Grinder* grinder = ActiveGrinder(control);
    if (grinder == nullptr || !grinder->CutPointRoot()) {
        return std::nullopt;
    }
    return grinder->TransformCutPoint(grindablesData.GrinderIdleOffset());
}

Engine::Quaternion IdleRotation() {
    // The second argument fixes the roll: world up would be parallel to the downward forward axis
    // and leave the roll undefined.
    return Engine::Quaternion::LookRotation(Engine::Vector3::down, Engine::Vector3::forward);
}

} // namespace Brindle::Grinding::Controls::GrindControlPoints
