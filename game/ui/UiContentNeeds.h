#pragma once
// UiContentNeeds: the content needs of the presentation room on top of the play room's
// (Brindle::Game::PlayContentNeeds): the scene's sound player with its table of sounds and its sound object
// template, and that template with the wrapper that plays each sound; the coin of the tickets counters' flights;
// the grinding screen's bars, tap hint, boss intro card and sticks, the boss intro pictures, and the scene's event
// system with the GUI root's ray test that bring the touches to them; the announcer's emotion icons; the click cue of
// every shipped button and the sound of every pop-up.
//
// Thread: the main thread only.

#include "game/services/paths/ContentNeeds.h"

#include <string_view>

namespace Brindle::Ui {

// The template every sound of the sound player is made from (the scene's sound player names it).
inline constexpr std::string_view AudioSourceWrapperTemplatePath = "Prefabs/Sound/Sound_AudioSourceWrapper";

// The coin picture of the coin flights (the screens' CoinsFlightController names it).
inline constexpr std::string_view CoinTemplatePath = "Prefabs/Gui/Common/Gui_Common_Coin";

// The play room's needs and tables, and the presentation's.
Paths::ContentNeeds UiContentNeeds();

} // namespace Brindle::Ui
