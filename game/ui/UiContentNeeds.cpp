#include "game/ui/UiContentNeeds.h"

#include "game/play/PlayContentNeeds.h"
#include "game/services/assets/GuiData.h"
#include "runtime/Errors.h"

#include <string>

namespace Brindle::Ui {

Paths::ContentNeeds UiContentNeeds() {
    Paths::ContentNeeds needs = Game::PlayContentNeeds();
    // Without its table and template the scene's sound player plays nothing at all.
    needs.RequireInTemplate("scene", {"SoundManager",
                                      "Modules.Sound.SoundManager",
                                      {"soundConfigs", "audioSourceWrapperTemplate", "maxSoundsCount"}});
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
        const auto& gui = dynamic_cast<const Data::Gui::GuiData&>(asset);
        if (gui.buttonStaticController == nullptr || gui.buttonBounceController == nullptr) {
            throw Runtime::InvalidOperationError("The still and the bouncing button controllers are not both set.");
        }
    });
    return needs;
}

} // namespace Brindle::Ui
