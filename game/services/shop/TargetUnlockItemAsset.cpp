/*
 * Registers the star unlock entry for targets as a data asset.
 */
#include "game/services/shop/TargetUnlockItemAsset.h"

#include "engine/assets/DataAssetRegistry.h"

BRINDLE_DATA_ASSET(Brindle::Data::Shop::UnlockOrders::TargetUnlockItemAsset);
