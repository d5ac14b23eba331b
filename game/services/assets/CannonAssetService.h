#pragma once
// CannonAssetService: the cannon skins' templates at Brindle::Paths::Skins::GetCannonSkin ("Prefabs/Cannons/
// Cannons_" + the skin's name). InstantiateCannon(skin, parent) clones the template as a child of parent keeping
// the template's local pose (at the scene's root without a parent) and answers the clone, whose root carries the
// skin's Cannon (the gameplay room reads it); none when the skin has no template (the loader logs it).
//
// Thread: the main thread only.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/services/CannonSkinType.h"
#include "game/services/assets/AssetServiceBase.h"

#include <memory>

namespace Gx::Services::Assets {

class CannonAssetService final : public AssetServiceBase {
public:
    explicit CannonAssetService(std::shared_ptr<TemplatePool> pool = nullptr) : AssetServiceBase(std::move(pool)) {}

    Engine::GameObject* InstantiateCannon(Brindle::Upgrade::CannonSkinType type, Engine::Transform* parent) const;
};

} // namespace Gx::Services::Assets
