/*
 * Switches a button between its two animations by handing its animator one of the asset's two
 * controllers, picked by flag.
 */
#include "game/services/assets/GuiData.h"

#include "engine/assets/DataAssetRegistry.h"

BRINDLE_DATA_ASSET(Brindle::Data::Gui::GuiData);

namespace Brindle::Data::Gui {

void GuiData::SetButtonBounceActive(Engine::Animator* animator, bool isActive) const {
    if (animator == nullptr) {
        return;
    }
    animator->SetController(isActive ? buttonBounceController : buttonStaticController);
}

} // namespace Brindle::Data::Gui
