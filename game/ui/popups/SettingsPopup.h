#pragma once
// SettingsPopup: the settings pop-up with its three switches (vibration, music, sound), each a button with an
// "on" and an "off" object that show its state, and the close buttons of PopupBase. It writes its type
// (Settings) when it wakes.
//
// The switches act through the vibration and sounds services of the game services, fetched on the pop-up's first
// frame, when the three visuals are refreshed (vibration, music, sound). While enabled, a click on a switch reads
// its value from its service, writes the negation back (the service stores it) and refreshes that switch's visual.
//
// Thread: the main thread only.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/services/feedback/ISoundsService.h"
#include "game/services/feedback/IVibrationService.h"
#include "game/services/screens/PopupBase.h"

#include <memory>

namespace Brindle::Gui {

class SettingsPopup final : public Gx::Gui::PopupBase {
public:
    BRINDLE_OBJECT(SettingsPopup)

    Engine::Ref<Engine::Button> vibrationButton;
    Engine::Ref<Engine::GameObject> vibrationButtonOn;
    Engine::Ref<Engine::GameObject> vibrationButtonOff;
    Engine::Ref<Engine::Button> musicButton;
    Engine::Ref<Engine::GameObject> musicButtonOn;
    Engine::Ref<Engine::GameObject> musicButtonOff;
    Engine::Ref<Engine::Button> sfxButton;
    Engine::Ref<Engine::GameObject> sfxButtonOn;
    Engine::Ref<Engine::GameObject> sfxButtonOff;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnVibrationClick();
    void OnMusicClick();
    void OnSoundClick();
    void RefreshVibration();
    void RefreshMusic();
    void RefreshSound();

    // Fetched from the service hub on the pop-up's first frame; a click before it finds none and does nothing.
    std::shared_ptr<Gx::Services::IVibrationService> vibrationService;
    std::shared_ptr<Gx::Services::ISoundsService> soundsService;

    BRINDLE_DERIVED_FIELDS(SettingsPopup, Gx::Gui::PopupBase, BRINDLE_FIELD(vibrationButton),
                           BRINDLE_FIELD(vibrationButtonOn), BRINDLE_FIELD(vibrationButtonOff),
                           BRINDLE_FIELD(musicButton), BRINDLE_FIELD(musicButtonOn), BRINDLE_FIELD(musicButtonOff),
                           BRINDLE_FIELD(sfxButton), BRINDLE_FIELD(sfxButtonOn), BRINDLE_FIELD(sfxButtonOff))
};
BRINDLE_TYPE(SettingsPopup, "Brindle.Gui", "SettingsPopup", Bases<Gx::Gui::PopupBase>);

} // namespace Brindle::Gui
