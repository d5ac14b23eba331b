#pragma once
// TargetAssetService: the targets' templates at Brindle::Paths::Targets::Get ("Prefabs/Targets/" + set +
// "/Targets_" + the kind's name). InstantiateTarget(type, parent) clones the kind's template under parent (at the
// scene's root without one), keeping the template's local pose, and returns the clone; a kind without a path
// (None) fails with the missing-key error, and a missing template with Runtime::InvalidOperationError naming the
// path.
//
// Thread: the main thread only.

#include "game/services/TargetType.h"
#include "game/services/assets/AssetServiceBase.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Gx::Services::Assets {

class TargetAssetService final : public AssetServiceBase {
public:
    explicit TargetAssetService(std::shared_ptr<TemplatePool> pool = nullptr) : AssetServiceBase(std::move(pool)) {}

    Engine::GameObject& InstantiateTarget(Brindle::ShootingGallery::Targets::TargetType type,
                                          Engine::Transform* parent) const;
};

} // namespace Gx::Services::Assets
