/*
 * Pins the resource paths built from game enumerations: a table of builders is run against literal
 * expected strings, then kinds without an entry are shown to fail. The literals are written out in
 * full instead of being assembled from shared prefixes, so a change to any folder, prefix or
 * suffix covered here shows up as a mismatch. Most failures are key lookups that throw, so an
 * unknown kind never turns into a plausible but wrong path.
 */
#include "game/services/paths/Paths.h"

#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

namespace Paths = Brindle::Paths;
using Brindle::Grinding::GrindableType;
using Brindle::Level::EnvironmentType;
using Brindle::ShootingGallery::Targets::TargetType;
using Brindle::Trophies::TrophyType;
using Brindle::Upgrade::CannonSkinType;
using Brindle::Upgrade::GrinderSkinType;
using Paths::Vfx::Boss::DecalSize;

TEST(PathsTest, EveryKindOfPathIsBuiltFromItsKind) {
    struct Case {
        const char* what;
        // Held as a function so that the path is built inside the loop, not while the table is
        // being set up.
        std::function<std::string()> build;
        std::string path;
    };
    // The enumerator's name is often not the path's ending. Bark_00 already carries its variant
    // while Bat gains "_00", KitchenBanana splits into a folder and a name, BossDiamond ends in
    // lower case, and BonusPirates becomes Pirates_00. Trophy levels turn into words (2 is Silver,
    // 3 is Gold), and a large decal ends in "_L". For a lobby item spawn, an empty id and no id
    // give the same path, without a trailing underscore.
    const Case cases[] = {
        {"grindable with a variant", [] { return Paths::Grindables::Get(GrindableType::Bark_00); },
         "Prefabs/Grindables/Grindables_Bark_00"},
        {"grindable", [] { return Paths::Grindables::Get(GrindableType::Bat); },
         "Prefabs/Grindables/Grindables_Bat_00"},
        {"kitchen grindable", [] { return Paths::Grindables::Get(GrindableType::KitchenBanana); },
         "Prefabs/Grindables/Kitchen/Grindables_Kitchen_Banana_00"},
        {"pirate grindable", [] { return Paths::Grindables::Get(GrindableType::PiratesHook); },
         "Prefabs/Grindables/Pirates/Grindables_Pirates_Hook_00"},
        {"level", [] { return Paths::Levels::Get(EnvironmentType::BossDiamond); },
         "Prefabs/Levels/Boss/Levels_Boss_diamond"},
        {"light green level", [] { return Paths::Levels::Get(EnvironmentType::DefaultLightGreen); },
         "Prefabs/Levels/Default/Levels_Default_light_green"},
        {"lobby sprite", [] { return Paths::Lobby::GetUnlockPanelSprite("bar"); },
         "Textures/Lobby/Items/Lobby_Items_bar"},
        {"pop-up", [] { return Paths::Popups::Get(Gx::Gui::PopupType::NoInternet); },
         "Prefabs/Gui/Popups/Gui_Popups_NoInternet"},
        {"screen", [] { return Paths::Screens::Get(Gx::Gui::ScreenType::Menu); },
         "Prefabs/Gui/Screens/Gui_Screens_Menu"},
        {"cannon", [] { return Paths::Skins::GetCannonSkin(CannonSkinType::Hat_Casino); },
         "Prefabs/Cannons/Cannons_Hat_Casino"},
        {"grinder", [] { return Paths::Skins::GetGrinderSkin(GrinderSkinType::BonusPirates); },
         "Prefabs/Grinders/Grinders_Pirates_00"},
        {"cannon icon", [] { return Paths::Skins::GetCannonSkinIcon(CannonSkinType::Gold); },
         "Textures/Upgrade/Upgrade_Icon_Cannon_Gold"},
        {"grinder icon", [] { return Paths::Skins::GetGrinderSkinIcon(GrinderSkinType::Red); },
         "Textures/Upgrade/Upgrade_Icon_Grinder_Red"},
        {"grindable icon", [] { return Paths::Skins::GetGrindableSkinIcon(GrindableType::Spin); },
         "Textures/Upgrade/Upgrade_Icon_Grindable_Spin_00"},
        {"target", [] { return Paths::Targets::Get(TargetType::Kitchen_Cake); },
         "Prefabs/Targets/Kitchen/Targets_Kitchen_Cake"},
        {"surprise target", [] { return Paths::Targets::Get(TargetType::Surprise_KeyBox); },
         "Prefabs/Targets/Surprise/Targets_Surprise_KeyBox"},
        {"trophy", [] { return Paths::Trophies::GetObjectPath(TrophyType::Boss_Phone, 2); },
         "Prefabs/Awards/Awards_Boss_Phone_Silver"},
        {"trophy icon", [] { return Paths::Trophies::GetIconPath(TrophyType::Bonus_Kitchen, 3); },
         "Textures/Trophy/Trophy_Bonus_Kitchen_Gold"},
        {"lobby item spawn", [] { return Paths::Vfx::GetLobbyItemSpawn(std::string("lamp")); },
         "Prefabs/VFX/Lobby/VFX_Lobby_Item_Spawn_lamp"},
        {"lobby item spawn, empty id", [] { return Paths::Vfx::GetLobbyItemSpawn(std::string()); },
         "Prefabs/VFX/Lobby/VFX_Lobby_Item_Spawn"},
        {"lobby item spawn, no id", [] { return Paths::Vfx::GetLobbyItemSpawn(std::nullopt); },
         "Prefabs/VFX/Lobby/VFX_Lobby_Item_Spawn"},
        {"boss stuck", [] { return Paths::Vfx::Boss::GetGrindableStuck(TargetType::Boss_Phone); },
         "Prefabs/VFX/Boss/Phone/VFX_Boss_Phone_stuck"},
        {"boss destruction", [] { return Paths::Vfx::Boss::GetDestruction(TargetType::Boss_Diamond); },
         "Prefabs/VFX/Boss/Diamond/VFX_Boss_Diamond_destruction"},
        {"boss decal", [] { return Paths::Vfx::Boss::GetGrindableDecal(TargetType::Boss_Safe, DecalSize::Large); },
         "Prefabs/VFX/Boss/Safe/VFX_Boss_Safe_Decal_L"},
    };
    for (const Case& test : cases) {
        // The row's description is added to a mismatch, since the compared strings alone do not
        // say which builder made them. An exception from a builder would end the test and leave
        // the later rows unchecked.
        EXPECT_EQ(test.build(), test.path) << test.what;
    }
    // Level 3 is the last one with a path; the next test shows level 4 failing.
    EXPECT_EQ(Paths::Trophies::GetMaxLevel(), 3);
    // These sizes cover the entries not spelled out above: adding or dropping one in either table
    // has to be matched here.
    EXPECT_EQ(Paths::Grindables::Paths().size(), 34U);
    EXPECT_EQ(Paths::Skins::GrinderSkinPostfixes().size(), 12U);
}

TEST(PathsTest, KindsOutsideTheirTablesFailTheLookup) {
    EXPECT_THROW(Paths::Grindables::Get(GrindableType::None), Runtime::KeyNotFoundError);
    // A cast can produce an integer the table does not hold; the lookup has to reject it just like
    // None.
    EXPECT_THROW(Paths::Grindables::Get(static_cast<GrindableType>(7)), Runtime::KeyNotFoundError);
    EXPECT_THROW(Paths::Levels::Get(EnvironmentType::None), Runtime::KeyNotFoundError);
    // RateUs is a proper enumerator, yet it has no pop-up path. Being declared is not enough, and
    // the same goes for the Moon cannon's icon below.
    EXPECT_THROW(Paths::Popups::Get(Gx::Gui::PopupType::RateUs), Runtime::KeyNotFoundError);
    EXPECT_THROW(Paths::Skins::GetGrinderSkin(GrinderSkinType::None), Runtime::KeyNotFoundError);
    EXPECT_THROW(Paths::Skins::GetCannonSkinIcon(CannonSkinType::Moon), Runtime::KeyNotFoundError);
    EXPECT_THROW(Paths::Targets::Get(TargetType::None), Runtime::KeyNotFoundError);
    EXPECT_THROW(Paths::Trophies::GetObjectPath(TrophyType::Boss_Safe, 4), Runtime::KeyNotFoundError);
    // Boss effects exist for boss targets only, so an ordinary target fails although it is a valid
    // target type.
    EXPECT_THROW(Paths::Vfx::Boss::GetDestruction(TargetType::Common_WC), Runtime::KeyNotFoundError);
    // The decal size is refused as an argument out of range and not as a missing key, even though
    // the target itself is valid. The explicit try block is needed to read the parameter's name
    // from the error.
    try {
        Paths::Vfx::Boss::GetGrindableDecal(TargetType::Boss_Safe, DecalSize::None);
        ADD_FAILURE() << "no error";
    } catch (const Runtime::ArgumentOutOfRangeError& error) {
        EXPECT_EQ(error.ParamName(), "decalSize");
    }
}

} // namespace
