/*
 * Registers the component; its two lookups are defined inline in the header.
 */
#include "game/ui/screens/shooting/KeyContainer.h"

#include "engine/assets/ComponentRegistry.h"

BRINDLE_COMPONENT(Brindle::Gui::KeyContainer);
