#include "game/ui/popups/SettingsPopup.h"

#include "engine/assets/ComponentRegistry.h"

BRINDLE_COMPONENT(Brindle::Gui::SettingsPopup);

namespace Brindle::Gui {

void SettingsPopup::Awake() {
    SetPopupType(Gx::Gui::PopupType::Settings);
}

} // namespace Brindle::Gui
