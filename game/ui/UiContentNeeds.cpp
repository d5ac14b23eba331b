/*
 * Collects the content the presentation needs into one Paths::ContentNeeds value. It starts from
 * the play room's needs, adds its own, and passes the same object to the helpers for the grinding
 * screen, the shooting gallery and the button cues. Add names an asset by path and can give a
 * template a label such as "grinding screen"; RequireInTemplate uses that label to ask for an
 * object, a component on it and fields of that component. These are plain strings, so a rename in
 * a template or component has to be repeated here.
 */
#include "game/ui/UiContentNeeds.h"

#include "game/play/PlayContentNeeds.h"
#include "game/services/PopupType.h"
#include "game/services/ScreenType.h"
#include "game/services/TargetType.h"
#include "game/services/assets/AnnouncerAssetService.h"
#include "game/services/assets/BossAssetService.h"
#include "game/services/assets/GuiData.h"
#include "game/services/paths/Paths.h"
#include "game/ui/screens/shooting/ShootingGalleryContentNeeds.h"
#include "runtime/Errors.h"

#include <string>
#include <vector>

namespace Brindle::Ui {

namespace {

// The grinding screen beyond what every screen carries: its bars, hint, boss intro card and sticks; the boss intro
// pictures; and the scene's event system, without which no touch reaches a screen or a stick.
void AddGrindingScreenNeeds(Paths::ContentNeeds& needs) {
    using ShootingGallery::Targets::TargetType;
    needs.RequireInTemplate("scene", {"EventSystem", "Engine.EventSystems.EventSystem", {}});
    needs.RequireInTemplate("scene", {"GuiRoot", "Engine.UI.GraphicRaycaster", {}});

    // The label "grinding screen" ties this path to the requirements below, which name the
    // template by it and not by its path.
    needs.Add({"screens", Paths::Screens::Get(Gx::Gui::ScreenType::Grinding), Paths::ContentKind::Template,
               "grinding screen", "the grinding screen's progress bars, tap hint, boss intro card and sticks"});
    needs.RequireInTemplate(
        "grinding screen",
        {"", "Brindle.Gui.GrindingScreen", {"progressBarCanvasGroup", "bossIntroPanel", "tapToPlayPanel"}});
    needs.RequireInTemplate("grinding screen", {"ProgressBar", "CanvasGroup", {}});
    needs.RequireInTemplate(
        "grinding screen",
        {"ProgressBar", "Brindle.Gui.GrindingProgressBar", {"positiveProgressBar", "negativeProgressBar"}});
    // Both bars carry the same component, so one requirement is repeated for each path:
    // "ProgressBar/Positive", then "ProgressBar/Negative".
    for (const char* bar : {"ProgressBar/Positive", "ProgressBar/Negative"}) {
        needs.RequireInTemplate("grinding screen", {bar, "GxUiSystem.ProgressBar", {"fillTransform"}});
    }
    needs.RequireInTemplate("grinding screen", {"TapToPlay", "CanvasGroup", {}});
    needs.RequireInTemplate("grinding screen", {"BossIntro",
                                                "Brindle.Gui.BossIntroPanel",
                                                {"canvasGroup", "titleLabel", "alertSignAnchor", "alertTextAnchor",
                                                 "bossImage", "backParticleSystem"}});
    needs.RequireInTemplate(
        "grinding screen",
        {"Sticks/InvisibleStick", "Brindle.Grinding.Input.InvisibleStickInput", {"touchZoneEventTrigger"}});
    needs.RequireInTemplate("grinding screen", {"Sticks/VisibleStick",
                                                "Brindle.Grinding.Input.VisibleStickInput",
                                                {"knobRoot", "knobEventTrigger", "knobContainer"}});
    // The bosses are written out by hand: a boss added to TargetType gets no picture requirement
    // from this loop until it joins the list.
    for (TargetType boss : {TargetType::Boss_Phone, TargetType::Boss_Diamond, TargetType::Boss_Safe}) {
        needs.Add({"screens", Gx::Services::Assets::BossAssetService::GetIntroIconPath(boss),
                   Paths::ContentKind::Texture, "", "the boss intro card's picture of " + Runtime::EnumName(boss)});
    }
}

// What a player hears and feels under the finger: the click cue of every shipped button (its kind of click written
// out, so a template never falls back on a default nobody chose), and the open and close sound of every pop-up.
void AddButtonCueNeeds(Paths::ContentNeeds& needs) {
    // The two templates added here are the ones that the "menu screen" and "no-internet popup"
    // rows of the table below refer to.
    needs.Add({"screens", Paths::Screens::Get(Gx::Gui::ScreenType::Menu), Paths::ContentKind::Template, "menu screen",
               "the menu's settings button with its click"});
    needs.Add({"popups", Paths::Popups::Get(Gx::Gui::PopupType::NoInternet), Paths::ContentKind::Template,
               "no-internet popup", "the no-internet pop-up's OK and close buttons with their clicks"});
    // Each row pairs a template label with the paths of its buttons, and each path becomes one
    // requirement: 1 + 4 + 2 + 4 gives 11 in all. A new button with a click cue needs its path
    // added to its row.
    const struct {
        const char* kind;
        std::vector<const char*> buttons;
    } clicking[] = {
        {"menu screen", {"SettingsButton"}},
        {"settings popup", {"Panel/Vibration", "Panel/Music", "Panel/Sound", "Panel/CloseButton"}},
        {"no-internet popup", {"Panel/OkButton", "Panel/CloseButton"}},
        {"shooting-gallery screen",
         {"CameraButton", "BossExtraTryPanel/Panel/Window/AdsButton/Reward",
          "BossExtraTryPanel/Panel/Window/AdsButton/Skip", "BossExtraTryPanel/Panel/Window/FreeButton"}},
    };
    for (const auto& row : clicking) {
        for (const char* button : row.buttons) {
            needs.RequireInTemplate(row.kind, {button, "Brindle.Sounds.ButtonSound", {"clickType"}});
        }
    }
    for (const char* popup : {"popup", "settings popup"}) {
        needs.RequireInTemplate(popup, {"", "Brindle.Sounds.PopupSound", {}});
    }
}

} // namespace

Paths::ContentNeeds UiContentNeeds() {
    Paths::ContentNeeds needs = Game::PlayContentNeeds();
    // Without its table and template the scene's sound player plays nothing at all.
    needs.RequireInTemplate("scene", {"SoundManager",
                                      "Modules.Sound.SoundManager",
                                      {"soundConfigs", "audioSourceWrapperTemplate", "maxSoundsCount"}});
    // The path constant is a string_view, which does not convert to std::string implicitly, hence
    // the explicit std::string; the coin path below is handled alike.
    needs.Add({"sound player", std::string(AudioSourceWrapperTemplatePath), Paths::ContentKind::Template,
               "sound object", "the object every sound of the sound player is made from"});
    needs.RequireInTemplate("sound object", {"", "AudioSource", {}});
    needs.RequireInTemplate("sound object", {"", "Modules.Sound.AudioSourceWrapper", {"source"}});
    needs.Add({"money display", std::string(CoinTemplatePath), Paths::ContentKind::Template, "coin",
               "the coin that the tickets counters' coin flights make"});
    needs.RequireInTemplate("coin", {"", "RectTransform", {"sizeDelta"}});
    needs.RequireInTemplate("coin", {"", "Image", {"sprite"}});
    // Without both controllers a button switched to bounce (or back) loses its animation instead.
    needs.AddValidation("GuiData", [](Engine::ScriptableObject& asset) {
        // The cast is to a reference, so an asset of another type throws std::bad_cast here
        // instead of giving a null pointer.
        const auto& gui = dynamic_cast<const Data::Gui::GuiData&>(asset);
        // One missing controller is enough to fail: with the still one set and the bouncing one
        // null, the error is thrown.
        if (gui.buttonStaticController == nullptr || gui.buttonBounceController == nullptr) {
            throw Runtime::InvalidOperationError("The still and the bouncing button controllers are not both set.");
        }
    });
    // The loop follows the announcer service's own table, so an entry added there brings its face
    // into the needs without a change here.
    for (const auto& entry : Gx::Services::Assets::AnnouncerAssetService::TypeToPostfix()) {
        needs.Add({"announcer", Gx::Services::Assets::AnnouncerAssetService::GetEmotionIconPath(entry.first),
                   Paths::ContentKind::Texture, "",
                   "the announcer's " + Runtime::EnumName(entry.first) + " face, shown beside its phrase"});
    }
    AddGrindingScreenNeeds(needs);
    Gui::AddShootingGalleryScreenNeeds(needs);
    // This helper uses the labels "settings popup" and "shooting-gallery screen" without adding
    // those templates itself, so a change of either label has to reach its table too.
    AddButtonCueNeeds(needs);
    return needs;
}

} // namespace Brindle::Ui
