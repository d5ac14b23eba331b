/*
 * Registers the Mask component, which holds one setting and no logic.
 */
#include "engine/ui/Mask.h"

#include "engine/assets/ComponentRegistry.h"

namespace Engine {

BRINDLE_COMPONENT(Mask);

} // namespace Engine
