/*
 * Registers the marker component, which has no logic of its own.
 */
#include "game/play/targets/TargetHitCollider.h"

#include "engine/assets/ComponentRegistry.h"

BRINDLE_COMPONENT(Brindle::ShootingGallery::Targets::TargetHitCollider);
