/*
 * Enters the otherwise empty AsyncOperationBehaviour in the engine's component registry.
 */
#include "framework/data/assets/AsyncOperationBehaviour.h"

#include "engine/assets/ComponentRegistry.h"

BRINDLE_COMPONENT(AsyncOperationBehaviour);
