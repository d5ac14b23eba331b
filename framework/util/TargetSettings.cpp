/*
 * Applies the data asset macro to TargetSettings in one source file.
 */
#include "framework/util/TargetSettings.h"

#include "engine/assets/DataAssetRegistry.h"

BRINDLE_DATA_ASSET(TargetSettings);
