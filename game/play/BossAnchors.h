#pragma once
// BossAnchors: on the root of boss level scenes, the parent under which the boss mode builds its rack of
// grindables (set in the level scene; the content check makes sure every boss level scene sets it).
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "runtime/Reflection.h"

namespace Brindle::Level {

class BossAnchors final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(BossAnchors)

    Engine::Ref<Engine::Transform> grindablesRack;

    BRINDLE_FIELDS(BossAnchors, BRINDLE_FIELD(grindablesRack))
};
BRINDLE_TYPE(BossAnchors, "Brindle.Level", "BossAnchors", Bases<Engine::Behaviour>);

} // namespace Brindle::Level
