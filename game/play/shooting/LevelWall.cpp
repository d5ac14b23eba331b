#include "game/play/shooting/LevelWall.h"

#include "engine/assets/ComponentRegistry.h"

BRINDLE_COMPONENT(Brindle::ShootingGallery::LevelWall);
