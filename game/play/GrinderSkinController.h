#pragma once
// GrinderSkinController: the grinder holder of a level scene: where the level's grinder is built (grinderRoot) and
// the skin the level always uses (defaultGrinderSkin; None: the player's choice). When the holder wakes (while the
// level scene is instantiated, before the level controller is added) it builds the grinder of the skin under
// grinderRoot. The player's choice joins with the shop's stored skins; until then it is Purple. A skin without a
// grinder template is logged and the level has no grinder.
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

    // The skin the holder builds: the level's unless None, else the player's.
    GrinderSkinType ResolveSkin() const;

    Engine::Ref<Engine::Transform> grinderRoot;
    GrinderSkinType defaultGrinderSkin = GrinderSkinType::None;

protected:
    void Awake() override;

    BRINDLE_FIELDS(GrinderSkinController, BRINDLE_FIELD(grinderRoot), BRINDLE_FIELD(defaultGrinderSkin))
};
BRINDLE_TYPE(GrinderSkinController, "Brindle.Upgrade", "GrinderSkinController", Bases<Engine::Behaviour>);

} // namespace Brindle::Upgrade
