#pragma once
// SettingsButton: while enabled, a click on its button opens the settings pop-up through the screen service
// (fetched from the service hub when it wakes). A second click while the pop-up is open gives the open one (the
// screen service keeps one pop-up of a type).
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/services/screens/IScreenService.h"
#include "runtime/Reflection.h"

#include <memory>

namespace Brindle::Gui {

class SettingsButton final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(SettingsButton)

    Engine::Ref<Engine::Button> settingsButton;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    std::shared_ptr<Gx::Services::IScreenService> screenService;

    BRINDLE_FIELDS(SettingsButton, BRINDLE_FIELD(settingsButton))
};
BRINDLE_TYPE(SettingsButton, "Brindle.Gui", "SettingsButton", Bases<Engine::Behaviour>);

} // namespace Brindle::Gui
