/*
 * Registers the cannon skin unlock entry as a data asset.
 */
#include "game/services/shop/CannonSkinUnlockItemAsset.h"

#include "engine/assets/DataAssetRegistry.h"

BRINDLE_DATA_ASSET(Brindle::Data::Shop::UnlockOrders::CannonSkinUnlockItemAsset);
