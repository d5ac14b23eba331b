/*
 * Registers the splash settings class as a data asset.
 */
#include "bridge/QxSplashSettings.h"

#include "engine/assets/DataAssetRegistry.h"

BRINDLE_DATA_ASSET(QxSplashSettings);
