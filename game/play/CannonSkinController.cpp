#include "game/play/CannonSkinController.h"

#include "engine/assets/ComponentRegistry.h"

BRINDLE_COMPONENT(Brindle::Upgrade::CannonSkinController);
