#pragma once
// TargetHitCollider: marks the one collision shape of a target that counts as a hit; the shot ignores contacts
// with the target's other shapes when the target has such a marker. No fields.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

namespace Brindle::ShootingGallery::Targets {

class TargetHitCollider final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(TargetHitCollider)

    BRINDLE_FIELDS(TargetHitCollider)
};
BRINDLE_TYPE(TargetHitCollider, "Brindle.ShootingGallery.Targets", "TargetHitCollider", Bases<Engine::Behaviour>);

} // namespace Brindle::ShootingGallery::Targets
