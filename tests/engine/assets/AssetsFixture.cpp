/*
 * Registers the components and the data asset that the assets tests use, leaving Stray out.
 */
#include "AssetsFixture.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataAssetRegistry.h"

namespace Engine::Testing::AssetTypes {

BRINDLE_COMPONENT(Gun);
BRINDLE_COMPONENT(Dummy);
BRINDLE_COMPONENT(Marker);
BRINDLE_DATA_ASSET(Arsenal);

} // namespace Engine::Testing::AssetTypes
