#pragma once
// PopupAssetService: the pop-ups' templates, at the paths of Brindle::Paths::Popups: "Prefabs/Gui/Popups/Gui_Popups_"
// + the name of TypeToName (Settings "Settings", NoInternet "NoInternet"). Load of a type without an entry (None,
// RateUs) fails with the missing-key error and loads nothing; a missing template gives none.
//
// Thread: the main thread only.

#include "game/services/PopupType.h"
#include "game/services/assets/AssetServiceBase.h"

#include <map>
#include <string>

namespace Gx::Services::Assets {

class PopupAssetService final : public AssetServiceBase {
public:
    explicit PopupAssetService(std::shared_ptr<TemplatePool> pool = nullptr) : AssetServiceBase(std::move(pool)) {}

    static const std::map<Gui::PopupType, std::string>& TypeToName();
    // "Prefabs/Gui/Popups/Gui_Popups_" + the type's name; the missing-key error for a type without one.
    static std::string GetPath(Gui::PopupType type);

    std::shared_ptr<Engine::Template> Load(Gui::PopupType type) const;
};

} // namespace Gx::Services::Assets
