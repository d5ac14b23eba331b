#pragma once
// RewardedVideoPlacements: the names of the game's rewarded-video placements. Four have reward settings
// (boss_extra_try, result_tickets, result_stars, single_chest); "gallery" only shows.

#include <string_view>

namespace Gx::Services::RewardedVideoPlacements {

inline constexpr std::string_view BossExtraTry = "boss_extra_try";
inline constexpr std::string_view Gallery = "gallery";
inline constexpr std::string_view ResultTickets = "result_tickets";
inline constexpr std::string_view ResultStars = "result_stars";
inline constexpr std::string_view SingleChest = "single_chest";

} // namespace Gx::Services::RewardedVideoPlacements
