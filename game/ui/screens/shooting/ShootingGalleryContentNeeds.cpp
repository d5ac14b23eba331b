/*
 * Registers the shooting-gallery screen's template as needed content, then lists which child
 * objects, components and fields it has to contain. Nothing is loaded or checked here; the entries
 * are only added to the table passed in.
 */
#include "game/ui/screens/shooting/ShootingGalleryContentNeeds.h"

#include "game/services/ScreenType.h"
#include "game/services/paths/Paths.h"

namespace Brindle::Gui {

void AddShootingGalleryScreenNeeds(Paths::ContentNeeds& needs) {
    // The same string goes to Add and to each RequireInTemplate call, which ties the requirements
    // to this template.
    const std::string kind = "shooting-gallery screen";
    needs.Add({"screens", Paths::Screens::Get(Gx::Gui::ScreenType::ShootingGallery), Paths::ContentKind::Template, kind,
               "the shooting-gallery screen's cannon area, angle bar, extra-try offer, shots counter and keys"});
    needs.RequireInTemplate(kind,
                            {"",
                             "Brindle.Gui.ShootingGalleryScreen",
                             {"cannonEventTrigger", "cameraButton", "cannonAngleBarCanvasGroup", "bossExtraTryPanel"}});
    // Without a trigger over the cannon area no press ever fires the cannon.
    needs.RequireInTemplate(kind, {"CannonArea", "Engine.EventSystems.EventTrigger", {}});
    needs.RequireInTemplate(kind, {"CameraButton", "Engine.UI.Button", {}});
    needs.RequireInTemplate(kind, {"AngleBar", "CanvasGroup", {}});
    needs.RequireInTemplate(kind, {"AngleBar", "Brindle.Gui.CannonPowerBar", {"arrowRoot"}});
    needs.RequireInTemplate(
        kind,
        {"BossExtraTryPanel", "Brindle.Gui.BossExtraTryRequestPanel", {"canvasGroup", "adsButton", "freeButton"}});
    needs.RequireInTemplate(kind, {"ShotsCounter", "Brindle.Gui.CannonShotsCounter", {"amountLabel"}});
    // Field names are plain strings here, so renaming uiKeys in KeysProgressController means
    // changing this entry too.
    needs.RequireInTemplate(kind, {"KeysRow", "Brindle.Gui.KeysProgressController", {"uiKeys"}});
}

} // namespace Brindle::Gui
