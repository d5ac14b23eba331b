/*
 * Turns a grinder skin into its template path and leaves loading, cloning and the missing-template
 * error to InstantiateUnder.
 */
#include "game/services/assets/GrinderAssetService.h"

#include "game/services/paths/Paths.h"

namespace Gx::Services::Assets {

Engine::GameObject& GrinderAssetService::InstantiateGrinder(Brindle::Upgrade::GrinderSkinType type,
                                                            Engine::Transform* parent) const {
    return InstantiateUnder(Brindle::Paths::Skins::GetGrinderSkin(type), parent);
}

} // namespace Gx::Services::Assets
