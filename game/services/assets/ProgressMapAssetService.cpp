/*
 * Builds the paths of the progress map's level items and icons from enum values and loads what is
 * there. Four constant tables supply the name parts; an item needs two of them, level type and
 * state, while an icon needs one. The Get functions do the lookups, so a key without an entry
 * fails before the Load functions reach the resources.
 */
#include "game/services/assets/ProgressMapAssetService.h"

namespace Gx::Services::Assets {

using Brindle::Gui::ProgressMapItemState;
using Brindle::Level::EnvironmentType;
using Brindle::Level::LevelType;
using Brindle::ShootingGallery::Targets::TargetType;

const std::map<LevelType, std::string>& ProgressMapAssetService::TypeToName() {
    static const std::map<LevelType, std::string> table{
        {LevelType::Default, "Default"}, {LevelType::Bonus, "Bonuses"}, {LevelType::Boss, "Bosses"}};
    return table;
}

const std::map<ProgressMapItemState, std::string>& ProgressMapAssetService::StateToName() {
    // ProgressMapItemState::None has no entry, so asking for an item in that state fails in
    // GetItemPath.
    static const std::map<ProgressMapItemState, std::string> table{{ProgressMapItemState::Incomplete, "incomplete"},
                                                                   {ProgressMapItemState::Current, "current"},
                                                                   {ProgressMapItemState::Complete, "complete"}};
    return table;
}

// Just the boss targets are listed; another target type has no map icon and fails the lookup.
const std::map<TargetType, std::string>& ProgressMapAssetService::BossToName() {
    static const std::map<TargetType, std::string> table{
        {TargetType::Boss_Phone, "phone"}, {TargetType::Boss_Diamond, "diamond"}, {TargetType::Boss_Safe, "safe"}};
    return table;
}

const std::map<EnvironmentType, std::string>& ProgressMapAssetService::EnvironmentToName() {
    // The map is keyed by environment, so two environments may share one picture, as the two
    // "pirate" entries do.
    static const std::map<EnvironmentType, std::string> table{{EnvironmentType::DefaultBlue, "pirate"},
                                                              {EnvironmentType::BonusPirates, "pirate"},
                                                              {EnvironmentType::BonusKitchen, "food"}};
    return table;
}

// Bonus with Complete, for example, gives
// "Prefabs/ProgressMap/Items/ProgressMap_Items_Bonuses_complete".
std::string ProgressMapAssetService::GetItemPath(LevelType type, ProgressMapItemState state) {
    const std::string& typeName = Lookup(TypeToName(), type);
    const std::string& stateName = Lookup(StateToName(), state);
    return std::string(TemplatesRoot) + std::string(ItemPrefix) + typeName + "_" + stateName;
}

std::string ProgressMapAssetService::GetBossIconPath(TargetType boss) {
    // "Bosses_" is written out here apart from the "Bosses" of TypeToName, so renaming one leaves
    // the other as it is. Boss_Safe gives
    // "Textures/ProgressMap/Icons/ProgressMap_Icons_Bosses_safe".
    return std::string(TexturesRoot) + std::string(IconPrefix) + "Bosses_" + Lookup(BossToName(), boss);
}

std::string ProgressMapAssetService::GetBonusIconPath(EnvironmentType environment) {
    // BonusKitchen gives a path ending in "Bonuses_food".
    return std::string(TexturesRoot) + std::string(IconPrefix) + "Bonuses_" + Lookup(EnvironmentToName(), environment);
}

std::shared_ptr<Engine::Template> ProgressMapAssetService::LoadItem(LevelType type, ProgressMapItemState state) const {
    return LoadTemplate(GetItemPath(type, state));
}

std::shared_ptr<Engine::Sprite> ProgressMapAssetService::LoadBossIcon(TargetType boss) const {
    return LoadSprite(GetBossIconPath(boss));
}

std::shared_ptr<Engine::Sprite> ProgressMapAssetService::LoadBonusIcon(EnvironmentType environment) const {
    return LoadSprite(GetBonusIconPath(environment));
}

} // namespace Gx::Services::Assets
