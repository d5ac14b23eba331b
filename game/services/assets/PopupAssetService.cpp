/*
 * Takes the pop-up names and paths from Brindle::Paths::Popups instead of keeping a table here,
 * and loads the template at the resulting path without cloning it.
 */
#include "game/services/assets/PopupAssetService.h"

#include "game/services/paths/Paths.h"

namespace Gx::Services::Assets {

const std::map<Gui::PopupType, std::string>& PopupAssetService::TypeToName() {
    return Brindle::Paths::Popups::Names();
}

std::string PopupAssetService::GetPath(Gui::PopupType type) {
    return Brindle::Paths::Popups::Get(type);
}

std::shared_ptr<Engine::Template> PopupAssetService::Load(Gui::PopupType type) const {
    return LoadTemplate(GetPath(type));
}

} // namespace Gx::Services::Assets
