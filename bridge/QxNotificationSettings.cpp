/*
 * Registers the notification settings class as a data asset.
 */
#include "bridge/QxNotificationSettings.h"

#include "engine/assets/DataAssetRegistry.h"

BRINDLE_DATA_ASSET(QxNotificationSettings);
