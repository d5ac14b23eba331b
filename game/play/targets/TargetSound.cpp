/*
 * Registers the component that holds a target's break sound family.
 */
#include "game/play/targets/TargetSound.h"

#include "engine/assets/ComponentRegistry.h"

BRINDLE_COMPONENT(Brindle::Sounds::TargetSound);
