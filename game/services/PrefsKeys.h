#pragma once
// Gx::Constants::PrefsKeys: the stored keys of the game services (the others are literals of their services:
// "was_rated", "last_show_rate_us_on_level", "screenshot_counter", and Part-owned keys named where they are used).
//
// Trophy::GetKey(None or any value that is no trophy) fails with Runtime::ArgumentOutOfRangeError
// ("trophyType"); GetTrophyInLobbyKey is that key followed by "_in_lobby".
//
// Thread: any.

#include "game/services/TrophyType.h"

#include <string>
#include <string_view>

namespace Gx::Constants::PrefsKeys {

inline constexpr std::string_view CurrentLevel = "current_level";
inline constexpr std::string_view MatchesPlayed = "matches_played";
inline constexpr std::string_view MoneyAmount = "money_amount";
inline constexpr std::string_view StarsAmount = "stars_amount";
inline constexpr std::string_view KeysAmount = "keys_amount";
inline constexpr std::string_view LatestKeyEarnLevel = "latest_key_earn_level";
inline constexpr std::string_view IsVibrationDisabled = "is_vibration_disabled";

namespace Analytics {
inline constexpr std::string_view LevelAttemptsPrefix = "level_attempts_";
} // namespace Analytics

namespace Upgrade {
inline constexpr std::string_view CannonSkin = "cannon_skin";
inline constexpr std::string_view GrinderSkin = "grinder_skin";
inline constexpr std::string_view GrindableSkin = "grindable_skin";
} // namespace Upgrade

namespace Trophy {
inline constexpr std::string_view BonusKitchen = "bonus_kitchen";
inline constexpr std::string_view BonusPirates = "bonus_pirates";
inline constexpr std::string_view BossPhone = "boss_phone";
inline constexpr std::string_view BossDiamond = "boss_diamond";
inline constexpr std::string_view BossSafe = "boss_safe";
std::string GetKey(Brindle::Trophies::TrophyType trophyType);
std::string GetTrophyInLobbyKey(Brindle::Trophies::TrophyType trophyType);
} // namespace Trophy

namespace Sounds {
inline constexpr std::string_view SoundEnabled = "sound_enabled";
inline constexpr std::string_view MusicEnabled = "music_enabled";
} // namespace Sounds

namespace Inventory {
inline constexpr std::string_view Items = "inventory_items";
// Where the inventory keeps stored text it could not read whole, before it stores back the items it read.
inline constexpr std::string_view ItemsBackup = "inventory_items_backup";
} // namespace Inventory

namespace Chests {
inline constexpr std::string_view BestPrizesIndex = "best_prizes_index";
} // namespace Chests

namespace Lobby {
inline constexpr std::string_view UnlockedItemIds = "lobby_unlocked_item_ids";
inline constexpr std::string_view FunFairLatestShowLevel = "fun_fair_latest_show_level";
inline constexpr std::string_view LobbyUnlockWelcomePanelLatestShowLevel =
    "lobby_unlock_welcome_panel_latest_show_level";
} // namespace Lobby

} // namespace Gx::Constants::PrefsKeys
