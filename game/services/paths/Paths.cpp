/*
 * Turns enum values, item ids and trophy levels into resource path strings by joining a fixed
 * prefix with an ending. The ending comes either from a table searched through Lookup, which
 * throws for a key without a row, or straight from Runtime::EnumName or the caller's id, which are
 * not checked here. Each table is a function-local static, built on the first call and constant
 * afterwards, so no setup call is needed. The Get functions return new strings, while the table
 * functions return references to the shared maps.
 */
#include "game/services/paths/Paths.h"

#include "game/services/TargetTypeExtension.h"
#include "game/services/helpers/MissingKey.h"
#include "runtime/Errors.h"

#include <utility>

namespace Brindle::Paths {

namespace {

using Grinding::GrindableType;
using Level::EnvironmentType;
using ShootingGallery::Targets::TargetType;
using ShootingGallery::Targets::TargetTypeSet;
using Upgrade::CannonSkinType;
using Upgrade::GrinderSkinType;

// The table's entry, or the missing-key error naming the key.
template <class K> const std::string& Lookup(const std::map<K, std::string>& table, const K& key) {
    const auto found = table.find(key);
    if (found == table.end()) {
        // This call has to throw: if it returned, the line after the check would dereference
        // end().
        Gx::HelperClasses::ThrowMissingKey(key);
    }
    // The reference points into the table, so it is valid only as long as the map is. The tables
    // used here are statics, which is why callers may keep it in a local reference.
    return found->second;
}

bool EndsInUnderscoreAndTwoDigits(std::string_view name) {
    // The length test comes first in the condition, so n - 3 cannot wrap around for names shorter
    // than three characters. "Rocket_01" passes; "Spin" does not.
    const std::size_t n = name.size();
    return n >= 3 && name[n - 3] == '_' && name[n - 2] >= '0' && name[n - 2] <= '9' && name[n - 1] >= '0' &&
           name[n - 1] <= '9';
}

// Builds a template path from the enumerator's name. "Spin" gives
// "Prefabs/Grindables/Grindables_Spin_00", and "Rocket_01", which has its own number, gives
// "Prefabs/Grindables/Grindables_Rocket_01". A name starting with Kitchen or Pirates moves that
// word into the folder and file prefix. Renaming an enumerator therefore changes the path it
// stands for.
std::string GrindablePath(std::string_view name) {
    constexpr std::string_view commonRoot = "Prefabs/Grindables/Grindables_";
    constexpr std::string_view kitchenRoot = "Prefabs/Grindables/Kitchen/Grindables_Kitchen_";
    constexpr std::string_view piratesRoot = "Prefabs/Grindables/Pirates/Grindables_Pirates_";
    constexpr std::string_view kitchen = "Kitchen";
    constexpr std::string_view pirates = "Pirates";
    // substr clamps the count to the name's length, so a name shorter than the prefix just
    // compares unequal.
    if (name.substr(0, kitchen.size()) == kitchen) {
        return std::string(kitchenRoot) + std::string(name.substr(kitchen.size())) + "_00";
    }
    if (name.substr(0, pirates.size()) == pirates) {
        return std::string(piratesRoot) + std::string(name.substr(pirates.size())) + "_00";
    }
    // Reached only by names without a set prefix; the two branches above append "_00" without
    // looking for a number.
    if (EndsInUnderscoreAndTwoDigits(name)) {
        return std::string(commonRoot) + std::string(name);
    }
    return std::string(commonRoot) + std::string(name) + "_00";
}

} // namespace

const std::map<GrindableType, std::string>& Grindables::Paths() {
    // The lambda runs once, during the static's initialization, which C++ guards against
    // concurrent first calls.
    static const std::map<GrindableType, std::string> table = [] {
        std::map<GrindableType, std::string> built;
        // Walks the declared enumerators, so a new grindable gets a path without a change here,
        // provided its template follows the naming rule of GrindablePath.
        for (const auto& entry : Runtime::EnumInfoOf<GrindableType>().Declared()) {
            const auto type = static_cast<GrindableType>(entry.value);
            if (type != GrindableType::None) {
                // emplace keeps an existing entry, so if two enumerators shared a value, the first
                // one visited would give the path.
                built.emplace(type, GrindablePath(entry.name));
            }
        }
        return built;
    }();
    return table;
}

std::string Grindables::Get(GrindableType grindableType) {
    return Lookup(Paths(), grindableType);
}

const std::map<EnvironmentType, std::string>& Levels::Postfixes() {
    // The endings use lower case and underscores where the enumerators do not (DefaultBrightBlue,
    // "bright_blue"), so they are written out rather than derived. A new environment needs a row
    // here before Get can answer it.
    static const std::map<EnvironmentType, std::string> table{
        {EnvironmentType::DefaultBlue, "Default/Levels_Default_blue"},
        {EnvironmentType::DefaultBrightBlue, "Default/Levels_Default_bright_blue"},
        {EnvironmentType::DefaultVioletBlue, "Default/Levels_Default_violet_blue"},
        {EnvironmentType::DefaultViolet, "Default/Levels_Default_violet"},
        {EnvironmentType::DefaultLightGreen, "Default/Levels_Default_light_green"},
        {EnvironmentType::DefaultGreen, "Default/Levels_Default_green"},
        {EnvironmentType::DefaultYellow, "Default/Levels_Default_yellow"},
        {EnvironmentType::DefaultOrange, "Default/Levels_Default_orange"},
        {EnvironmentType::BossPhone, "Boss/Levels_Boss_phone"},
        {EnvironmentType::BossDiamond, "Boss/Levels_Boss_diamond"},
        {EnvironmentType::BossSafe, "Boss/Levels_Boss_safe"},
        {EnvironmentType::BonusPirates, "Bonus/Levels_Bonus_pirates"},
        {EnvironmentType::BonusKitchen, "Bonus/Levels_Bonus_kitchen"}};
    return table;
}

std::string Levels::Get(EnvironmentType environmentType) {
    // Root already ends in '/', so the rows must not start with one: BossSafe gives
    // "Prefabs/Levels/Boss/Levels_Boss_safe".
    return std::string(Root) + Lookup(Postfixes(), environmentType);
}

std::string Lobby::GetUnlockPanelSprite(std::string_view itemId) {
    // The id is appended as given, so an unknown id yields a path here rather than an error.
    return "Textures/Lobby/Items/Lobby_Items_" + std::string(itemId);
}

const std::map<Gx::Gui::PopupType, std::string>& Popups::Names() {
    static const std::map<Gx::Gui::PopupType, std::string> table{{Gx::Gui::PopupType::Settings, "Settings"},
                                                                 {Gx::Gui::PopupType::NoInternet, "NoInternet"}};
    return table;
}

std::string Popups::Get(Gx::Gui::PopupType popupType) {
    return "Prefabs/Gui/Popups/Gui_Popups_" + Lookup(Names(), popupType);
}

std::string Screens::Get(Gx::Gui::ScreenType screenType) {
    // No table stands behind this, so the template's file name must match the enumerator's
    // spelling.
    return "Prefabs/Gui/Screens/Gui_Screens_" + Runtime::EnumName(screenType);
}

const std::map<CannonSkinType, std::string>& Skins::CannonSkinIconPostfixes() {
    // Limits only the icons: GetCannonSkin does not consult this table, so a skin without a row
    // still has a template path.
    static const std::map<CannonSkinType, std::string> table{{CannonSkinType::Star, "Star"},
                                                             {CannonSkinType::Speed, "Speed"},
                                                             {CannonSkinType::American, "American"},
                                                             {CannonSkinType::Gold, "Gold"}};
    return table;
}

const std::map<GrinderSkinType, std::string>& Skins::GrinderSkinIconPostfixes() {
    // Holds six of the twelve skins in GrinderSkinPostfixes. Crystal, for one, has a template
    // path, but asking for its icon throws.
    static const std::map<GrinderSkinType, std::string> table{
        {GrinderSkinType::Purple, "Purple"}, {GrinderSkinType::Blue, "Blue"}, {GrinderSkinType::Brown, "Brown"},
        {GrinderSkinType::Green, "Green"},   {GrinderSkinType::Red, "Red"},   {GrinderSkinType::Yellow, "Yellow"}};
    return table;
}

const std::map<GrindableType, std::string>& Skins::GrindableSkinIconPostfixes() {
    // The rows include the two-digit number, because GetGrindableSkinIcon adds none.
    static const std::map<GrindableType, std::string> table{{GrindableType::PisaTower, "PisaTower_00"},
                                                            {GrindableType::Rocket_00, "Rocket_00"},
                                                            {GrindableType::Rocket_01, "Rocket_01"},
                                                            {GrindableType::Spin, "Spin_00"}};
    return table;
}

const std::map<GrinderSkinType, std::string>& Skins::GrinderSkinPostfixes() {
    // The bonus skins drop the word Bonus (BonusPirates becomes "Pirates_00"), so the enumerator's
    // name cannot replace this table.
    static const std::map<GrinderSkinType, std::string> table{{GrinderSkinType::Purple, "Purple_00"},
                                                              {GrinderSkinType::Blue, "Blue_00"},
                                                              {GrinderSkinType::Brown, "Brown_00"},
                                                              {GrinderSkinType::Green, "Green_00"},
                                                              {GrinderSkinType::Red, "Red_00"},
                                                              {GrinderSkinType::Yellow, "Yellow_00"},
                                                              {GrinderSkinType::Crystal, "Crystal_00"},
                                                              {GrinderSkinType::LightBlue, "LightBlue_00"},
                                                              {GrinderSkinType::Space, "Space_00"},
                                                              {GrinderSkinType::SpaceTurquoise, "SpaceTurquoise_00"},
                                                              {GrinderSkinType::BonusPirates, "Pirates_00"},
                                                              {GrinderSkinType::BonusKitchen, "Kitchen_00"}};
    return table;
}

namespace {
// Shared start of the three icon paths. Each use wraps it in std::string so that the following +
// joins strings.
constexpr std::string_view kPrefixSkinIcon = "Textures/Upgrade/Upgrade_Icon_";
} // namespace

std::string Skins::GetCannonSkin(CannonSkinType type) {
    return "Prefabs/Cannons/Cannons_" + Runtime::EnumName(type);
}

std::string Skins::GetGrinderSkin(GrinderSkinType type) {
    return "Prefabs/Grinders/Grinders_" + Lookup(GrinderSkinPostfixes(), type);
}

std::string Skins::GetCannonSkinIcon(CannonSkinType type) {
    return std::string(kPrefixSkinIcon) + "Cannon_" + Lookup(CannonSkinIconPostfixes(), type);
}

std::string Skins::GetGrinderSkinIcon(GrinderSkinType type) {
    return std::string(kPrefixSkinIcon) + "Grinder_" + Lookup(GrinderSkinIconPostfixes(), type);
}

std::string Skins::GetGrindableSkinIcon(GrindableType type) {
    return std::string(kPrefixSkinIcon) + "Grindable_" + Lookup(GrindableSkinIconPostfixes(), type);
}

const std::map<TargetTypeSet, std::string>& Targets::SubRoots() {
    // Each row holds the folder and the start of the file name, so Get only has to append the
    // target's name.
    static const std::map<TargetTypeSet, std::string> table{
        {TargetTypeSet::Common, "Prefabs/Targets/Common/Targets_"},
        {TargetTypeSet::Kitchen, "Prefabs/Targets/Kitchen/Targets_"},
        {TargetTypeSet::Pirates, "Prefabs/Targets/Pirates/Targets_"},
        {TargetTypeSet::Boss, "Prefabs/Targets/Boss/Targets_"},
        {TargetTypeSet::Surprise, "Prefabs/Targets/Surprise/Targets_"}};
    return table;
}

std::string Targets::Get(TargetType targetType) {
    // Works in two steps: the target's set picks the prefix, then the target's own name ends the
    // path. A target named Boss_Safe in the Boss set gives
    // "Prefabs/Targets/Boss/Targets_Boss_Safe".
    return Lookup(SubRoots(), ShootingGallery::Targets::TargetTypeExtension::GetTypeSet(targetType)) +
           Runtime::EnumName(targetType);
}

const std::map<int, std::string>& Trophies::TrophyLevels() {
    // Keep the keys running from 1 without gaps, because GetMaxLevel takes the number of rows as
    // the highest level.
    static const std::map<int, std::string> table{{1, "Bronze"}, {2, "Silver"}, {3, "Gold"}};
    return table;
}

std::string Trophies::GetObjectPath(Brindle::Trophies::TrophyType trophyType, int getLevelTrophyNow) {
    // The level is a key, not an index: 2 ends the path in "_Silver", and 0 throws.
    return "Prefabs/Awards/Awards_" + Runtime::EnumName(trophyType) + "_" + Lookup(TrophyLevels(), getLevelTrophyNow);
}

std::int32_t Trophies::GetMaxLevel() {
    // Three rows give 3, which is also the largest key that the path functions accept.
    return static_cast<std::int32_t>(TrophyLevels().size());
}

std::string Trophies::GetIconPath(Brindle::Trophies::TrophyType trophyType, int getLevelTrophyNow) {
    return "Textures/Trophy/Trophy_" + Runtime::EnumName(trophyType) + "_" + Lookup(TrophyLevels(), getLevelTrophyNow);
}

std::string Vfx::GetLobbyItemSpawn(const std::optional<std::string>& itemId) {
    std::string path = "Prefabs/VFX/Lobby/VFX_Lobby_Item_Spawn";
    // An absent id and an empty one both give the general effect, so no path ends in a bare
    // underscore.
    if (itemId && !itemId->empty()) {
        path += "_" + *itemId;
    }
    return path;
}

const std::map<TargetType, std::string>& Vfx::Boss::Titles() {
    // The titles leave out the enumerators' "Boss_" part, since BossBase writes that itself.
    static const std::map<TargetType, std::string> table{
        {TargetType::Boss_Diamond, "Diamond"}, {TargetType::Boss_Phone, "Phone"}, {TargetType::Boss_Safe, "Safe"}};
    return table;
}

namespace {
// Common start of the per-boss effect paths, with the title used for both folder and file:
// Boss_Phone gives "Prefabs/VFX/Boss/Phone/VFX_Boss_Phone_".
std::string BossBase(TargetType targetType) {
    const std::string& title = Lookup(Vfx::Boss::Titles(), targetType);
    return "Prefabs/VFX/Boss/" + title + "/VFX_Boss_" + title + "_";
}
} // namespace

std::string Vfx::Boss::GetGrindableStuck(TargetType targetType) {
    return BossBase(targetType) + "stuck";
}

std::string Vfx::Boss::GetDestruction(TargetType targetType) {
    return BossBase(targetType) + "destruction";
}

std::string Vfx::Boss::GetGrindableDecal(TargetType targetType, DecalSize decalSize) {
    // Stays null unless a case below picks a letter, and so marks an invalid size.
    const char* size = nullptr;
    switch (decalSize) {
    case DecalSize::Small:
        size = "S";
        break;
    case DecalSize::Medium:
        size = "M";
        break;
    case DecalSize::Large:
        size = "L";
        break;
    case DecalSize::None:
        break;
    }
    // Catches None as well as numbers cast to DecalSize that match no case. It runs before
    // BossBase, so a bad size is reported even when the target is not a boss.
    if (size == nullptr) {
        throw Runtime::ArgumentOutOfRangeError("decalSize");
    }
    // Boss_Safe with Large gives "Prefabs/VFX/Boss/Safe/VFX_Boss_Safe_Decal_L".
    return BossBase(targetType) + "Decal_" + size;
}

} // namespace Brindle::Paths
