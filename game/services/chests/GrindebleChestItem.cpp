/*
 * Registers the grindable prize with the data asset registry.
 */
#include "game/services/chests/GrindebleChestItem.h"

#include "engine/assets/DataAssetRegistry.h"

BRINDLE_DATA_ASSET(Brindle::Data::Chests::GrindebleChestItem);
