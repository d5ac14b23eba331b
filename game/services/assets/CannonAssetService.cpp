/*
 * Maps a cannon skin to its template path, loads that template and clones it under the parent.
 */
#include "game/services/assets/CannonAssetService.h"

#include "engine/assets/Instantiate.h"
#include "game/services/paths/Paths.h"

namespace Gx::Services::Assets {

Engine::GameObject* CannonAssetService::InstantiateCannon(Brindle::Upgrade::CannonSkinType type,
                                                          Engine::Transform* parent) const {
    const auto cannonTemplate = LoadTemplate(Brindle::Paths::Skins::GetCannonSkin(type));
    // A missing template is answered with nullptr here, before the clone, so callers must test the
    // result.
    if (cannonTemplate == nullptr) {
        return nullptr;
    }
    return Engine::Instantiate(cannonTemplate, parent, false);
}

} // namespace Gx::Services::Assets
