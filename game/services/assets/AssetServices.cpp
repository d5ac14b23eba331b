#include "game/services/assets/AssetServices.h"

namespace Gx::Services::Assets {

AssetServices::AssetServices()
    : pool(std::make_shared<TemplatePool>()), popups(std::make_shared<PopupAssetService>()),
      target(std::make_shared<TargetAssetService>()) {}

void AssetServices::Clean() {
    pool->UnloadAll();
}

} // namespace Gx::Services::Assets
