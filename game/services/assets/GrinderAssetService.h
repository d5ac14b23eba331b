#pragma once
// GrinderAssetService: the grinder skins' templates at Brindle::Paths::Skins::GetGrinderSkin.
// InstantiateGrinder(skin, parent) clones the template under parent keeping the template's local pose (at the
// scene's root without a parent) and answers the clone, whose root carries the skin's Grinder (the gameplay room
// reads it). A skin without a path (None) fails with the missing-key error; a missing template with
// Runtime::InvalidOperationError; neither builds anything.
//
// Thread: the main thread only.

#include "game/services/GrinderSkinType.h"
#include "game/services/assets/AssetServiceBase.h"

namespace Gx::Services::Assets {

class GrinderAssetService final : public AssetServiceBase {
public:
    explicit GrinderAssetService(std::shared_ptr<TemplatePool> pool = nullptr) : AssetServiceBase(std::move(pool)) {}

    Engine::GameObject& InstantiateGrinder(Brindle::Upgrade::GrinderSkinType type, Engine::Transform* parent) const;
};

} // namespace Gx::Services::Assets
