/*
 * Registers the RectMask2D component, a marker without fields or logic.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/assets/ComponentRegistry.h"

namespace Engine {

BRINDLE_COMPONENT(RectMask2D);

} // namespace Engine
