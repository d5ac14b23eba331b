/*
 * Registers the grinder skin prize with the data asset registry.
 */
#include "game/services/chests/GrinderChestItem.h"

#include "engine/assets/DataAssetRegistry.h"

BRINDLE_DATA_ASSET(Brindle::Data::Chests::GrinderChestItem);
