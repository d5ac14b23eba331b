/*
 * Registers ScaleData as a data asset; no other logic here.
 */
#include "game/ui/buttons/ScaleData.h"

#include "engine/assets/DataAssetRegistry.h"

BRINDLE_DATA_ASSET(ScaleData);
