/*
 * Creates the template pool at construction and unloads its contents on Clean.
 */
#include "game/services/assets/AssetServices.h"

namespace Gx::Services::Assets {

AssetServices::AssetServices() : pool(std::make_shared<TemplatePool>()) {}

void AssetServices::Clean() {
    pool->UnloadAll();
}

} // namespace Gx::Services::Assets
