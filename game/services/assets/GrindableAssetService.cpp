/*
 * Turns a grindable's type into its template path and leaves loading, cloning and the
 * missing-template error to InstantiateUnder.
 */
#include "game/services/assets/GrindableAssetService.h"

#include "game/services/paths/Paths.h"

namespace Gx::Services::Assets {

Engine::GameObject& GrindableAssetService::InstantiateGrindable(Brindle::Grinding::GrindableType type,
                                                                Engine::Transform* parent) const {
    return InstantiateUnder(Brindle::Paths::Grindables::Get(type), parent);
}

} // namespace Gx::Services::Assets
