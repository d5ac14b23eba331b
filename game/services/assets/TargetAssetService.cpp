/*
 * Turns a target kind into an object in the scene: the kind gives a path, the path a template
 * through LoadTemplate, and the template a clone.
 */
#include "game/services/assets/TargetAssetService.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/services/paths/Paths.h"
#include "runtime/Errors.h"

#include <string>

namespace Gx::Services::Assets {

Engine::GameObject& TargetAssetService::InstantiateTarget(Brindle::ShootingGallery::Targets::TargetType type,
                                                          Engine::Transform* parent) const {
    const std::string path = Brindle::Paths::Targets::Get(type);
    const std::shared_ptr<Engine::Template> targetTemplate = LoadTemplate(path);
    // Tested before cloning, so a failed load creates no object.
    if (targetTemplate == nullptr) {
        throw Runtime::InvalidOperationError("There is no target template at '" + path + "'.");
    }
    return *Engine::Instantiate(targetTemplate, parent);
}

} // namespace Gx::Services::Assets
