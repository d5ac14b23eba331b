/*
 * Makes the BossAnchors component known to the engine's component registry.
 */
#include "game/play/BossAnchors.h"

#include "engine/assets/ComponentRegistry.h"

BRINDLE_COMPONENT(Brindle::Level::BossAnchors);
