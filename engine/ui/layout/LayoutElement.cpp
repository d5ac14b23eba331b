/*
 * Applies the component macro to LayoutElement, whose methods are inline in the header.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/assets/ComponentRegistry.h"

namespace Engine {

BRINDLE_COMPONENT(LayoutElement);

} // namespace Engine
