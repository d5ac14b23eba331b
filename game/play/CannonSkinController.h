#pragma once
// CannonSkinController: the cannon holder of a level scene: where the level's cannon is built (canonRoot) and the
// skin the level always uses (defaultCannonSkin; None: the player's choice). The level anchors reach the cannon
// through it. Building the cannon when the holder wakes joins with the cannon asset service; until then the holder
// only carries the level's choice.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/services/CannonSkinType.h"
#include "runtime/Reflection.h"

namespace Brindle::Upgrade {

class CannonSkinController final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(CannonSkinController)

    Engine::Ref<Engine::Transform> canonRoot;
    CannonSkinType defaultCannonSkin = CannonSkinType::None;

    BRINDLE_FIELDS(CannonSkinController, BRINDLE_FIELD(canonRoot), BRINDLE_FIELD(defaultCannonSkin))
};
BRINDLE_TYPE(CannonSkinController, "Brindle.Upgrade", "CannonSkinController", Bases<Engine::Behaviour>);

} // namespace Brindle::Upgrade
