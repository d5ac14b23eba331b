#pragma once
// The game's sound cues (namespace Brindle::Sounds): the sound keys (AudioKeys, grouped as Level, Music and Ui),
// which the sound player's table maps to sounds, and the small listener components that play them through the
// game's sounds service: ButtonSound and PopupSound on templates; GrindingSoundsController,
// ShootingGallerySoundsController and ResultSoundsController on a level's object; LobbySoundsController,
// ShopSoundsController and ChestsScreenSoundsController added by the lobby room, the shop and the chests screen;
// TargetSound on targets (game/play/targets/TargetSound.h), with the break-key pick (TargetSoundTypeExtension.h). Each
// cue component hears its events while enabled (CueSubscriptions.h) and lets go of every loop it holds when disabled.
//
// Thread: any (constants).

#include <string_view>

namespace Brindle::Sounds::AudioKeys {

namespace Level {
inline constexpr std::string_view BossNewOpened = "boss_new_opened";
inline constexpr std::string_view ChargeWeaponAndFire = "charge_weapon_and_fire";
inline constexpr std::string_view DartFlyingLoop = "dart_flying_loop";
inline constexpr std::string_view DartHitFalseVibration = "dart_hit_false_vibration";
inline constexpr std::string_view GrindActionLoop = "grind_action_loop";
inline constexpr std::string_view GrindIdle = "grind_idle";
inline constexpr std::string_view GrindItemAdd = "grind_item_add";
inline constexpr std::string_view GrindItemSharpened = "grind_item_sharpened";
inline constexpr std::string_view TargetBreakFinal = "target_break_final";
inline constexpr std::string_view WeaponReload = "weapon_reload";
} // namespace Level

namespace Music {
inline constexpr std::string_view MusicGameplay = "music_gameplay";
} // namespace Music

namespace Ui {
inline constexpr std::string_view UiButtonClick = "ui_button_click";
inline constexpr std::string_view UiPopupShow = "ui_popup_show";
inline constexpr std::string_view UiPopupHide = "ui_popup_hide";
inline constexpr std::string_view ClickUi = "click_ui";
inline constexpr std::string_view ScreenChange = "screen_change";
inline constexpr std::string_view ResultScreenLoseDancing = "result_screen_lose_dancing";
inline constexpr std::string_view ResultScreenWinDancing = "result_screen_win_dancing";
inline constexpr std::string_view PopupConfettiResult = "popup_confetti_result";
inline constexpr std::string_view LobbyItemUnlock = "lobby_item_unlock";
inline constexpr std::string_view ShopObjectRespawn = "shop_object_respawn";
inline constexpr std::string_view Star01 = "star_01";
inline constexpr std::string_view Star02 = "star_02";
inline constexpr std::string_view Star03 = "star_03";
inline constexpr std::string_view StarMini01 = "star_mini_01";
inline constexpr std::string_view StarMini02 = "star_mini_02";
inline constexpr std::string_view StarMini03 = "star_mini_03";
inline constexpr std::string_view ConfettiDrop = "confetti_drop";
inline constexpr std::string_view ChestOpen = "chest_open";
} // namespace Ui

} // namespace Brindle::Sounds::AudioKeys
