/*
 * Registers the mixer group as a data asset type.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/assets/DataAssetRegistry.h"

namespace Engine {

BRINDLE_DATA_ASSET(AudioMixerGroup);

} // namespace Engine
