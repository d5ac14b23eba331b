#include "game/play/controls/GrindControlPoints.h"

#include "game/play/LevelController.h"
#include "game/play/grinding/GrindingController.h"
#include "game/play/grinding/grinders/Grinder.h"

namespace Brindle::Grinding::Controls::GrindControlPoints {

Grinders::Grinder* ActiveGrinder(Level::ILevelService& levelService) {
    const GrindingController* controller = Level::LevelControllerExtension::GetActiveGrindingController(levelService);
    return controller != nullptr ? controller->Grinder() : nullptr;
}

std::optional<Engine::Vector3> CutPoint(Level::ILevelService& levelService,
                                        const Data::Grindables::GrindablesData& grindablesData) {
    const Grinders::Grinder* grinder = ActiveGrinder(levelService);
    if (grinder == nullptr || !grinder->CutPointRoot()) {
        return std::nullopt;
    }
    return grinder->TransformCutPoint(grindablesData.GrinderCutOffset());
}

std::optional<Engine::Vector3> IdlePoint(Level::ILevelService& levelService,
                                         const Data::Grindables::GrindablesData& grindablesData) {
    const Grinders::Grinder* grinder = ActiveGrinder(levelService);
    if (grinder == nullptr || !grinder->CutPointRoot()) {
        return std::nullopt;
    }
    return grinder->TransformCutPoint(grindablesData.GrinderIdleOffset());
}

Engine::Quaternion IdleRotation() {
    return Engine::Quaternion::LookRotation(Engine::Vector3::down, Engine::Vector3::forward);
}

} // namespace Brindle::Grinding::Controls::GrindControlPoints
