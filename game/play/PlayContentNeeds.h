#pragma once
// PlayContentNeeds: the content needs of the game's play room on top of the game services' ones
// (Brindle::Paths::ContentNeeds): the game's scene template, which the executable instantiates at start-up, with
// the game manager and the scene objects its fields name.
//
// Thread: the main thread only.

#include "game/services/paths/ContentNeeds.h"

#include <string_view>

namespace Brindle::Game {

// The scene template the game boots: the game manager on its root.
inline constexpr std::string_view SceneTemplatePath = "Scenes/Scene_Game";

// The game services' needs and tables, and the scene's.
Paths::ContentNeeds PlayContentNeeds();

} // namespace Brindle::Game
