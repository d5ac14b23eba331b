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
    // A default or bonus level scene tints a renderer of its own when a target of a colour slot is hit: the colour
    // changer sits beside a renderer with its material. A boss has no level colour, so boss scenes need none.
    needs.RequireInTemplate("level", {"Environment/Backdrop", "Brindle.Level.LevelColorChanger", {}});
    needs.RequireInTemplate("level", {"Environment/Backdrop", "MeshRenderer", {"sharedMaterials"}});
    // Every target of a row names its break-sound family, breaks through the fracture component beside its
    // behaviour, is hit on one solid shape, tells the game a shot is coming through its approach zone, and shows its
    // health and its distance.
    const std::vector<Paths::RequiredComponent> target{
        {"", "Brindle.Sounds.TargetSound", {"targetSoundType"}},
        {"Model", "MeshFilter", {"sharedMesh"}},
        {"Model", "FractureGeometry", {"pieceCount", "insideMaterial"}},
        {"Model", "Brindle.ShootingGallery.Targets.DefaultTargetBehaviour", {"force", "radius"}},
        {"Model", "BoxCollider", {"center", "size"}},
        {"Model", "Brindle.ShootingGallery.Targets.TargetHitCollider", {}},
        {"ApproachZone", "BoxCollider", {"isTrigger"}},
        {"ApproachZone", "Brindle.ShootingGallery.Targets.TargetApproachZone", {}},
        {"HealthBar", "Engine.Canvas", {"renderMode"}},
        {"HealthBar", "Brindle.ShootingGallery.Targets.TargetHealthBar", {"fill"}},
        {"Label", "Brindle.ShootingGallery.Targets.TargetLabel", {"label"}},
    };
    for (const Paths::RequiredComponent& component : target) {
        needs.RequireInTemplate("target", component);
    }
    // A boss falls in through its animation (the "Offscreen" and "FallDown" triggers, the landing event), takes its
    // shots on its aim rings, holds them under its rotate root, breaks through its pre-fractured body, tells the
    // game a shot is coming through its approach zone (the decisive hit's slow motion), and shows its face and
    // effects.
    const std::vector<Paths::RequiredComponent> boss{
        {"", "Brindle.Sounds.TargetSound", {"targetSoundType"}},
        {"", "Animator", {"controller"}},
        {"", "Brindle.ShootingGallery.Targets.BossTargetAnimation", {"rotateRoot"}},
        {"", "Brindle.ShootingGallery.Targets.BossTargetAimZones", {"centerAnchor", "radiuses"}},
        {"", "Brindle.ShootingGallery.Targets.BossTargetVfx", {"fallDownVfxAnchor"}},
        {"",
         "Brindle.ShootingGallery.Targets.BossTargetEmotions",
         {"emotionsRenderer", "idleMaterial", "playerLoseMaterial"}},
        {"RotateRoot/Body", "PreFracturedGeometry", {"pieceCount", "insideMaterial"}},
        {"RotateRoot/Body", "Brindle.ShootingGallery.Targets.BossTargetBehaviour", {"force", "radius"}},
        {"RotateRoot/Body", "BoxCollider", {"center", "size"}},
        {"RotateRoot/Body", "Brindle.ShootingGallery.Targets.TargetHitCollider", {}},
        {"RotateRoot/ApproachZone", "BoxCollider", {"isTrigger"}},
        {"RotateRoot/ApproachZone", "Brindle.ShootingGallery.Targets.TargetApproachZone", {}},
    };
    for (const Paths::RequiredComponent& component : boss) {
        needs.RequireInTemplate("boss target", component);
    }
    needs.RequireInTemplate("boss decal", {"", "Decal", {"size"}});
    needs.RequireInTemplate("boss decal", {"", "MeshRenderer", {"sharedMaterials"}});
    // A grinder sweeps from its cut point and throws its sparks from its sparks parent; the part to save blinks
    // when it touches the grinder's blink box.
    needs.RequireInTemplate("grinder", {"", "Brindle.Grinding.Grinders.Grinder", {"boxCastSize", "cutPointRoot"}});
    needs.RequireInTemplate("grinder", {"", "Brindle.Grinding.Grinders.GrinderVfx", {"sparksParent"}});
    needs.RequireInTemplate("grinder", {"BlinkZone", "BoxCollider", {"size"}});
    // The rack of a boss level names its slots.
    needs.RequireInTemplate("rack", {"", "Brindle.Modes.Boss.GrindablesRack", {"slots"}});
    return needs;
}

} // namespace Brindle::Game
