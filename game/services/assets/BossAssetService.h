#pragma once
// BossAssetService: the boss levels' pictures: LoadIntroIcon(type), the boss intro card's picture at "Textures/" +
// IntroIconPrefix + the target type's name ("Textures/BossIntro/BossIntro_Boss_Phone"); none when the picture is
// missing. InstantiateRack(parent) clones the rack of the parked grindables (Brindle::Paths::Objects::Rack) under
// parent keeping the template's local pose and answers the clone, whose root carries the GrindablesRack (the
// gameplay room reads it); a missing template fails with Runtime::InvalidOperationError.
//
// Thread: the main thread only.

#include "game/services/TargetType.h"
#include "game/services/assets/AssetServiceBase.h"

#include <string>
#include <string_view>

namespace Gx::Services::Assets {

class BossAssetService final : public AssetServiceBase {
public:
    static constexpr std::string_view IntroIconPrefix = "BossIntro/BossIntro_";

    explicit BossAssetService(std::shared_ptr<TemplatePool> pool = nullptr) : AssetServiceBase(std::move(pool)) {}

    static std::string GetIntroIconPath(Brindle::ShootingGallery::Targets::TargetType type);
    std::shared_ptr<Engine::Sprite> LoadIntroIcon(Brindle::ShootingGallery::Targets::TargetType type) const;
    Engine::GameObject& InstantiateRack(Engine::Transform* parent) const;
};

} // namespace Gx::Services::Assets
