#include "game/play/GrinderSkinController.h"

#include "engine/assets/ComponentRegistry.h"

BRINDLE_COMPONENT(Brindle::Upgrade::GrinderSkinController);
