#pragma once
// GrindableAssetService: the grindables' templates at Brindle::Paths::Grindables::Get.
// InstantiateGrindable(type, parent) clones the template under parent keeping the template's local pose (at the
// scene's root without a parent) and answers the clone. A type without a path (None) fails with the missing-key
// error; a missing template with Runtime::InvalidOperationError; neither builds anything.
//
// Thread: the main thread only.

#include "game/services/GrindableType.h"
#include "game/services/assets/AssetServiceBase.h"

namespace Gx::Services::Assets {

class GrindableAssetService final : public AssetServiceBase {
public:
    explicit GrindableAssetService(std::shared_ptr<TemplatePool> pool = nullptr) : AssetServiceBase(std::move(pool)) {}

    Engine::GameObject& InstantiateGrindable(Brindle::Grinding::GrindableType type, Engine::Transform* parent) const;
};

} // namespace Gx::Services::Assets
