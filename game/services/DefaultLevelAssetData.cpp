/*
 * Registers the default level record as a data asset type.
 */
#include "game/services/DefaultLevelAssetData.h"

#include "engine/assets/DataAssetRegistry.h"

BRINDLE_DATA_ASSET(Brindle::Data::Levels::DefaultLevelAssetData);
