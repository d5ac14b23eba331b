#include "game/services/assets/AssetServices.h"

namespace Gx::Services::Assets {

AssetServices::AssetServices()
    : pool(std::make_shared<TemplatePool>()), popups(std::make_shared<PopupAssetService>()),
      cannon(std::make_shared<CannonAssetService>()), target(std::make_shared<TargetAssetService>()) {}

void AssetServices::Clean() {
    pool->UnloadAll();
}

} // namespace Gx::Services::Assets
