#pragma once
// LobbyAssetService: the lobby's scene parts and pictures.
// - InstantiateRoom(parent) and InstantiateFunFair(parent) clone the room and the fun fair (Brindle::Paths::Lobby)
//   under parent keeping the template's local pose and answer the clone (the lobby's controllers are not built
//   yet); a missing template fails with Runtime::InvalidOperationError.
// - LoadUnlockPanelSprite(id): the item's picture at Brindle::Paths::Lobby::GetUnlockPanelSprite; none when missing.
// - CreateSpawnVfx(parent, id): clones the item's own appearing effect, or the generic one when the item has none
//   or the id is empty; the caller destroys it. Without even the generic effect it fails as the instantiating
//   operations do.
//
// Thread: the main thread only.

#include "game/services/assets/AssetServiceBase.h"

#include <string_view>

namespace Gx::Services::Assets {

class LobbyAssetService final : public AssetServiceBase {
public:
    explicit LobbyAssetService(std::shared_ptr<TemplatePool> pool = nullptr) : AssetServiceBase(std::move(pool)) {}

    Engine::GameObject& InstantiateRoom(Engine::Transform* parent) const;
    Engine::GameObject& InstantiateFunFair(Engine::Transform* parent) const;
    std::shared_ptr<Engine::Sprite> LoadUnlockPanelSprite(std::string_view itemId) const;
    Engine::GameObject& CreateSpawnVfx(Engine::Transform* parent, std::string_view itemId) const;
};

} // namespace Gx::Services::Assets
