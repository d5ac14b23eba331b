/*
 * Clones the lobby's room, fun fair and item effects under a given parent and loads the unlock
 * panel pictures, with the paths taken from Brindle::Paths.
 */
#include "game/services/assets/LobbyAssetService.h"

#include "game/services/paths/Paths.h"

#include <optional>
#include <string>

namespace Gx::Services::Assets {

Engine::GameObject& LobbyAssetService::InstantiateRoom(Engine::Transform* parent) const {
    return InstantiateUnder(Brindle::Paths::Lobby::Room, parent);
}

Engine::GameObject& LobbyAssetService::InstantiateFunFair(Engine::Transform* parent) const {
    return InstantiateUnder(Brindle::Paths::Lobby::FunFair, parent);
}

std::shared_ptr<Engine::Sprite> LobbyAssetService::LoadUnlockPanelSprite(std::string_view itemId) const {
    return LoadSprite(Brindle::Paths::Lobby::GetUnlockPanelSprite(itemId));
}

Engine::GameObject& LobbyAssetService::CreateSpawnVfx(Engine::Transform* parent, std::string_view itemId) const {
    // std::nullopt asks for the path of the effect that belongs to no item.
    const std::string generic = Brindle::Paths::Vfx::GetLobbyItemSpawn(std::nullopt);
    if (!itemId.empty()) {
        const std::string own = Brindle::Paths::Vfx::GetLobbyItemSpawn(std::string(itemId));
        // The item's own effect is probed first because InstantiateUnder fails on a missing
        // template; the probe turns that case into the generic effect below.
        if (LoadTemplate(own) != nullptr) {
            return InstantiateUnder(own, parent);
        }
    }
    return InstantiateUnder(generic, parent);
}

} // namespace Gx::Services::Assets
