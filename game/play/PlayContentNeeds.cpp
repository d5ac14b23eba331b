#include "game/play/PlayContentNeeds.h"

#include <string>

namespace Brindle::Game {

Paths::ContentNeeds PlayContentNeeds() {
    Paths::ContentNeeds needs = Paths::ContentNeeds::ForGameServices();
    needs.Add({"scene", std::string(SceneTemplatePath), Paths::ContentKind::Template, "scene",
               "the game's scene, instantiated when the game starts"});
    // The scene sets every reference the game manager keeps: its roots, cameras, light and loader.
    needs.RequireInTemplate(
        "scene", {"",
                  "Brindle.Game.GameManager",
                  {"gameRoot", "guiRoot", "lateGuiRoot", "gameCamera", "guiCamera", "lightSource", "loaderScreen"}});
    return needs;
}

} // namespace Brindle::Game
