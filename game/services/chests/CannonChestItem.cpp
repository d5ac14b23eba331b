/*
 * Registers the cannon skin prize with the data asset registry.
 */
#include "game/services/chests/CannonChestItem.h"

#include "engine/assets/DataAssetRegistry.h"

BRINDLE_DATA_ASSET(Brindle::Data::Chests::CannonChestItem);
