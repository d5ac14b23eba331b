/*
 * Registers the Outline component, whose settings are declared in its header.
 */
#include "engine/text/Outline.h"

#include "engine/assets/ComponentRegistry.h"

namespace Engine {

BRINDLE_COMPONENT(Outline);

} // namespace Engine
