/*
 * Registers the grinder skin unlock entry as a data asset.
 */
#include "game/services/shop/GrinderSkinUnlockItemAsset.h"

#include "engine/assets/DataAssetRegistry.h"

BRINDLE_DATA_ASSET(Brindle::Data::Shop::UnlockOrders::GrinderSkinUnlockItemAsset);
