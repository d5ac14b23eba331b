/*
 * Registers the pop-up component and sets its type in Awake, leaving the rest to PopupBase.
 */
#include "game/ui/popups/NoInternetPopup.h"

#include "engine/assets/ComponentRegistry.h"

BRINDLE_COMPONENT(Brindle::Gui::NoInternetPopup);

namespace Brindle::Gui {

void NoInternetPopup::Awake() {
    SetPopupType(Gx::Gui::PopupType::NoInternet);
}

} // namespace Brindle::Gui
