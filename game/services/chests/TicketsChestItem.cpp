/*
 * Registers the tickets prize with the data asset registry.
 */
#include "game/services/chests/TicketsChestItem.h"

#include "engine/assets/DataAssetRegistry.h"

BRINDLE_DATA_ASSET(Brindle::Data::Chests::TicketsChestItem);
