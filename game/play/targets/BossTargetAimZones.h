#pragma once
// BossTargetAimZones: the aim rings of a boss: one radius per aim zone (Green to Yellow3) round centerAnchor, in
// its local x-y plane. GetPoint(zone, angleDeg) is the world point (r cos a, r sin a, 0) of the anchor's space,
// r the zone's radius and a the angle in radians; the cannon's boss aim takes the zone from the shot's power and
// the angle from the launch's sector. A zone without a radius fails with Runtime::KeyNotFoundError.
// AreRadiusesValid(): the map holds every zone but None (the content check asks it of every boss).
//
// Content fields: "centerAnchor", "radiuses".
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "game/services/AimZone.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <map>

namespace Brindle::ShootingGallery::Targets {

class BossTargetAimZones final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(BossTargetAimZones)

    Engine::Ref<Engine::Transform> centerAnchor;
    std::map<Gx::Services::AimZone, float> radiuses;

    Engine::Vector3 GetPoint(Gx::Services::AimZone zone, float angleDeg) const;
    bool AreRadiusesValid() const;

    BRINDLE_FIELDS(BossTargetAimZones, BRINDLE_FIELD(centerAnchor), BRINDLE_FIELD(radiuses))
};
BRINDLE_TYPE(BossTargetAimZones, "Brindle.ShootingGallery.Targets", "BossTargetAimZones", Bases<Engine::Behaviour>);

} // namespace Brindle::ShootingGallery::Targets
