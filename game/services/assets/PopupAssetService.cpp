#include "game/services/assets/PopupAssetService.h"

#include "game/services/helpers/MissingKey.h"

namespace Gx::Services::Assets {

const std::map<Gui::PopupType, std::string>& PopupAssetService::TypeToName() {
    static const std::map<Gui::PopupType, std::string> table{{Gui::PopupType::Settings, "Settings"},
                                                             {Gui::PopupType::NoInternet, "NoInternet"}};
    return table;
}

std::string PopupAssetService::GetPath(Gui::PopupType type) {
    const auto& table = TypeToName();
    const auto entry = table.find(type);
    if (entry == table.end()) {
        HelperClasses::ThrowMissingKey(type);
    }
    return std::string(TemplatesRoot) + std::string(PopupsPrefix) + entry->second;
}

std::shared_ptr<Engine::Template> PopupAssetService::Load(Gui::PopupType type) const {
    return LoadTemplate(GetPath(type));
}

} // namespace Gx::Services::Assets
