#pragma once
// ProgressMapAssetService: the progress map's level items and icons.
// - LoadItem(type, state): the item template at "Prefabs/" + ItemPrefix + TypeToName's name + "_" + StateToName's
//   name ("Prefabs/ProgressMap/Items/ProgressMap_Items_Bosses_current"), not cloned. The map's item component is
//   not built yet, so the template itself is answered.
// - LoadBossIcon(target): "Textures/" + IconPrefix + "Bosses_" + BossToName's name (the three bosses only).
// - LoadBonusIcon(environment): "Textures/" + IconPrefix + "Bonuses_" + EnvironmentToName's name (DefaultBlue and
//   BonusPirates share "pirate", BonusKitchen "food").
// A key without an entry fails with the missing-key error and loads nothing; a missing resource gives none.
//
// Thread: the main thread only.

#include "game/services/EnvironmentType.h"
#include "game/services/LevelType.h"
#include "game/services/TargetType.h"
#include "game/services/assets/AssetServiceBase.h"
#include "game/services/assets/ProgressMapItemState.h"

#include <map>
#include <string>
#include <string_view>

namespace Gx::Services::Assets {

class ProgressMapAssetService final : public AssetServiceBase {
public:
    static constexpr std::string_view ItemPrefix = "ProgressMap/Items/ProgressMap_Items_";
    static constexpr std::string_view IconPrefix = "ProgressMap/Icons/ProgressMap_Icons_";

    explicit ProgressMapAssetService(std::shared_ptr<TemplatePool> pool = nullptr)
        : AssetServiceBase(std::move(pool)) {}

    static const std::map<Brindle::Level::LevelType, std::string>& TypeToName();
    static const std::map<Brindle::Gui::ProgressMapItemState, std::string>& StateToName();
    static const std::map<Brindle::ShootingGallery::Targets::TargetType, std::string>& BossToName();
    static const std::map<Brindle::Level::EnvironmentType, std::string>& EnvironmentToName();

    static std::string GetItemPath(Brindle::Level::LevelType type, Brindle::Gui::ProgressMapItemState state);
    static std::string GetBossIconPath(Brindle::ShootingGallery::Targets::TargetType boss);
    static std::string GetBonusIconPath(Brindle::Level::EnvironmentType environment);

    std::shared_ptr<Engine::Template> LoadItem(Brindle::Level::LevelType type,
                                               Brindle::Gui::ProgressMapItemState state) const;
    std::shared_ptr<Engine::Sprite> LoadBossIcon(Brindle::ShootingGallery::Targets::TargetType boss) const;
    std::shared_ptr<Engine::Sprite> LoadBonusIcon(Brindle::Level::EnvironmentType environment) const;
};

} // namespace Gx::Services::Assets
