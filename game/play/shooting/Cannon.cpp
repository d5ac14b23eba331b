/*
 * Registers the Cannon component, whose accessors are all inline in its header.
 */
#include "game/play/shooting/Cannon.h"

#include "engine/assets/ComponentRegistry.h"

BRINDLE_COMPONENT(Brindle::ShootingGallery::Cannon::Cannon);
