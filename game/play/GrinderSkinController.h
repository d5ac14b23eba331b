#pragma once
// GrinderSkinController: the grinder holder of a level scene: where the level's grinder is built (grinderRoot) and
// the skin the level always uses (defaultGrinderSkin; None: the player's choice). Building the grinder when the
// holder wakes joins with the grinder asset service; until then the holder only carries the level's choice.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/services/GrinderSkinType.h"
#include "runtime/Reflection.h"

namespace Brindle::Upgrade {

class GrinderSkinController final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(GrinderSkinController)

    Engine::Ref<Engine::Transform> grinderRoot;
    GrinderSkinType defaultGrinderSkin = GrinderSkinType::None;

    BRINDLE_FIELDS(GrinderSkinController, BRINDLE_FIELD(grinderRoot), BRINDLE_FIELD(defaultGrinderSkin))
};
BRINDLE_TYPE(GrinderSkinController, "Brindle.Upgrade", "GrinderSkinController", Bases<Engine::Behaviour>);

} // namespace Brindle::Upgrade
