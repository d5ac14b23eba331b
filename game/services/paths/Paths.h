#pragma once
// Brindle::Paths: the resource paths of every template, texture and effect the game loads at run time, in one
// place: fixed paths as constants, paths that depend on a kind as functions over tables built once. A path is
// relative to the resources folder, without extension, with '/' between folders; nothing here loads anything.
//
// The kinds' tables answer only the kinds they list: any other kind fails the lookup with
// Runtime::KeyNotFoundError "The given key '<kind>' was not present in the dictionary." (None and unlisted values
// for grindables, environments and grinder skins; the icon tables' unlisted skins; Targets::Get(None), whose set
// is None; a trophy level other than 1 to 3; a target other than the three bosses in the boss effect paths).
// Vfx::Boss::GetGrindableDecal with a size outside Small..Large fails with Runtime::ArgumentOutOfRangeError
// naming "decalSize".
//
// Each group of the path list is a namespace (the groups hold only constants and functions). What content each
// path must hold, and which of it is made so far, is listed in ContentNeeds.h.
//
// Thread: any (the tables are immutable once built).

#include "game/services/CannonSkinType.h"
#include "game/services/EnvironmentType.h"
#include "game/services/GrindableType.h"
#include "game/services/GrinderSkinType.h"
#include "game/services/PopupType.h"
#include "game/services/ScreenType.h"
#include "game/services/TargetType.h"
#include "game/services/TargetTypeSet.h"
#include "game/services/TrophyType.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Brindle::Paths {

namespace Common {
inline constexpr std::string_view TemplatesRoot = "Prefabs/";
inline constexpr std::string_view TexturesRoot = "Textures/";
inline constexpr std::string_view TextureTickets = "Textures/Common/Common_Tickets";
} // namespace Common

namespace Grindables {
// The template path of every grindable but None.
const std::map<Grinding::GrindableType, std::string>& Paths();
std::string Get(Grinding::GrindableType grindableType);
} // namespace Grindables

namespace Levels {
inline constexpr std::string_view Root = "Prefabs/Levels/";
// The level scene's path below Root, per environment.
const std::map<Level::EnvironmentType, std::string>& Postfixes();
std::string Get(Level::EnvironmentType environmentType);
} // namespace Levels

namespace Lobby {
inline constexpr std::string_view Room = "Prefabs/Lobby/Room/Lobby_Room";
inline constexpr std::string_view FunFair = "Prefabs/Lobby/FunFair/Lobby_FunFair";
std::string GetUnlockPanelSprite(std::string_view itemId);
} // namespace Lobby

namespace Objects {
inline constexpr std::string_view Rack = "Prefabs/Objects/Objects_rack_00";
} // namespace Objects

namespace Popups {
// The pop-ups that have a template, with the name their path ends in (Settings "Settings", NoInternet "NoInternet").
const std::map<Gx::Gui::PopupType, std::string>& Names();
// "Prefabs/Gui/Popups/Gui_Popups_" + the pop-up's name in Names(); the missing-key error for one without a template.
std::string Get(Gx::Gui::PopupType popupType);
} // namespace Popups

namespace Screens {
inline constexpr std::string_view FadePanel = "Prefabs/Gui/Common/Gui_Common_FadePanel";
inline constexpr std::string_view LobbyUnlockedPanel = "Prefabs/Gui/Screens/Menu/Gui_Screens_Menu_LobbyUnlockedPanel";
inline constexpr std::string_view LobbyUnlockWelcomePanel =
    "Prefabs/Gui/Screens/Menu/Gui_Screens_Menu_LobbyUnlockWelcomePanel";
inline constexpr std::string_view NewItemUnlockPanel = "Prefabs/Gui/Common/Gui_Common_NewItemUnlockPanel";
// "Prefabs/Gui/Screens/Gui_Screens_" + the screen type's name.
std::string Get(Gx::Gui::ScreenType screenType);
} // namespace Screens

namespace Skins {
const std::map<Upgrade::CannonSkinType, std::string>& CannonSkinIconPostfixes();
const std::map<Upgrade::GrinderSkinType, std::string>& GrinderSkinIconPostfixes();
const std::map<Grinding::GrindableType, std::string>& GrindableSkinIconPostfixes();
const std::map<Upgrade::GrinderSkinType, std::string>& GrinderSkinPostfixes();
std::string GetCannonSkin(Upgrade::CannonSkinType type);
std::string GetGrinderSkin(Upgrade::GrinderSkinType type);
std::string GetCannonSkinIcon(Upgrade::CannonSkinType type);
std::string GetGrinderSkinIcon(Upgrade::GrinderSkinType type);
std::string GetGrindableSkinIcon(Grinding::GrindableType type);
} // namespace Skins

namespace SupportingCharacters {
inline constexpr std::string_view FatCat = "Prefabs/Animal/Animal_Cat_Fat";
inline constexpr std::string_view Ball = "Prefabs/Lobby/Items/Lobby_Items_BallRed";
inline constexpr std::string_view Crow = "Prefabs/Animal/Animal_Crow";
inline constexpr std::string_view CrowCounter = "Prefabs/Animal/Animal_Crow_counter";
} // namespace SupportingCharacters

namespace Targets {
const std::map<ShootingGallery::Targets::TargetTypeSet, std::string>& SubRoots();
std::string Get(ShootingGallery::Targets::TargetType targetType);
} // namespace Targets

namespace Toasts {
inline constexpr std::string_view Game = "Prefabs/Gui/Toasts/Gui_Toasts_game";
} // namespace Toasts

namespace Trophies {
const std::map<int, std::string>& TrophyLevels();
std::string GetObjectPath(Brindle::Trophies::TrophyType trophyType, int getLevelTrophyNow);
std::int32_t GetMaxLevel();
std::string GetIconPath(Brindle::Trophies::TrophyType trophyType, int getLevelTrophyNow);
} // namespace Trophies

namespace Ua {
inline constexpr std::string_view Cross = "Prefabs/Ua/Ua_cross";
} // namespace Ua

namespace Vfx {
inline constexpr std::string_view CannonShot = "Prefabs/VFX/VFX_Cannon_shot";
inline constexpr std::string_view GrinderPartsRoot = "Prefabs/VFX/Grinder/";
inline constexpr std::string_view GrinderSparks = "Prefabs/VFX/Grinder/VFX_Grinder_Sparks_00";
inline constexpr std::string_view GrinderSmoke = "Prefabs/VFX/Grinder/VFX_Grinder_Smoke_00";
inline constexpr std::string_view ConfettiTargets = "Prefabs/VFX/VFX_Confetti_00";
inline constexpr std::string_view WallDestruction = "Prefabs/VFX/VFX_Wall_destruction";
inline constexpr std::string_view LobbyNewTrophySpawn = "Prefabs/VFX/Lobby/VFX_Lobby_NewTrophy_spawn";
// "Prefabs/VFX/Lobby/VFX_Lobby_Item_Spawn", followed by "_" and the id when one is given.
std::string GetLobbyItemSpawn(const std::optional<std::string>& itemId);

namespace Boss {
inline constexpr std::string_view FallDown = "Prefabs/VFX/Boss/VFX_Boss_fall_down";
enum class DecalSize : std::int32_t { None = 0, Small = 1, Medium = 2, Large = 3 };
BRINDLE_ENUM(DecalSize, "Brindle.Paths.Vfx.Boss", "DecalSize", None, Small, Medium, Large);
const std::map<ShootingGallery::Targets::TargetType, std::string>& Titles();
std::string GetGrindableStuck(ShootingGallery::Targets::TargetType targetType);
std::string GetDestruction(ShootingGallery::Targets::TargetType targetType);
std::string GetGrindableDecal(ShootingGallery::Targets::TargetType targetType, DecalSize decalSize);
} // namespace Boss

namespace NewItemUnlock {
inline constexpr std::string_view Trophy = "Prefabs/VFX/NewItemUnlock/VFX_NewItemUnlock_Trophy";
inline constexpr std::string_view Grinder = "Prefabs/VFX/NewItemUnlock/VFX_NewItemUnlock_Grinder";
inline constexpr std::string_view Cannon = "Prefabs/VFX/NewItemUnlock/VFX_NewItemUnlock_Cannon";
inline constexpr std::string_view Grindable = "Prefabs/VFX/NewItemUnlock/VFX_NewItemUnlock_Grindable";
inline constexpr std::string_view Target = "Prefabs/VFX/NewItemUnlock/VFX_NewItemUnlock_Target";
} // namespace NewItemUnlock
} // namespace Vfx

} // namespace Brindle::Paths
