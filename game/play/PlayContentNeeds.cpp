#include "game/play/PlayContentNeeds.h"

#include <string>
#include <vector>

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
    // Every level scene sets all its anchors, has its two skin holders with their roots and default skins, and a
    // solid wall behind the targets; a boss level scene also has the place of its rack of grindables.
    const std::vector<Paths::RequiredComponent> level{
        {"",
         "Brindle.Level.LevelAnchors",
         {"grindableDemoRoot", "grindableBeforeShotRoot", "cannonSkinController", "targetsRoot", "judgeAnchors",
          "judgeBounds", "cameraGrinderIdle", "cameraGrinderCut", "cameraDemo", "cameraBeforeShot",
          "cameraBeforeShotSide", "cameraJudgesFace"}},
        {"Cannon", "Brindle.Upgrade.CannonSkinController", {"canonRoot", "defaultCannonSkin"}},
        {"Grinder", "Brindle.Upgrade.GrinderSkinController", {"grinderRoot", "defaultGrinderSkin"}},
        {"Wall", "Brindle.ShootingGallery.Cannon.LevelWall", {"crackDirectionType"}},
        {"Wall", "BoxCollider", {"isTrigger"}},
    };
    for (const Paths::RequiredComponent& component : level) {
        needs.RequireInTemplate("level", component);
        needs.RequireInTemplate("boss level", component);
    }
    needs.RequireInTemplate("boss level", {"", "Brindle.Level.BossAnchors", {"grindablesRack"}});
    return needs;
}

} // namespace Brindle::Game
