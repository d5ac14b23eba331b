/*
 * Registers the SoundConfig record type with the data asset registry.
 */
#include "game/ui/sound/SoundConfig.h"

#include "engine/assets/DataAssetRegistry.h"

BRINDLE_DATA_ASSET(Modules::Sound::SoundConfig);
