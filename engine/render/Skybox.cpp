/*
 * Holds the component macro for Skybox, whose members are all inline.
 */
#include "engine/render/Skybox.h"

#include "engine/assets/ComponentRegistry.h"

namespace Engine {

BRINDLE_COMPONENT(Skybox);

} // namespace Engine
