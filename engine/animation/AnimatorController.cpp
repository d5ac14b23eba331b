/*
 * Makes the controller type available as a data asset and gathers its trigger names into a new
 * list, empty when it has none.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/assets/DataAssetRegistry.h"

namespace Engine {

BRINDLE_DATA_ASSET(AnimatorController);

std::vector<std::string> AnimatorController::TriggerNames() const {
    std::vector<std::string> names;
    for (const AnimatorParameter& parameter : parameters) {
        if (parameter.type == AnimatorParameterType::Trigger) {
            names.push_back(parameter.name);
        }
    }
    return names;
}

} // namespace Engine
