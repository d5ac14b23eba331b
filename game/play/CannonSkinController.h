#pragma once
// CannonSkinController: the cannon holder of a level scene: where the level's cannon is built (canonRoot) and the
// skin the level always uses (defaultCannonSkin; None: the player's choice). When the holder wakes (while the
// level template is instantiated) it builds the cannon of that skin under canonRoot from
// "Prefabs/Cannons/Cannons_<skin>" and keeps the template's Cannon component (Cannon()); the level anchors reach
// the cannon's parts through it. A template without a Cannon on its root fails at once.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/play/shooting/Cannon.h"
#include "game/services/CannonSkinType.h"
#include "runtime/Reflection.h"

namespace Brindle::Upgrade {

class CannonSkinController final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(CannonSkinController)

    // The built cannon (nullptr before the holder woke).
    ShootingGallery::Cannon::Cannon* Cannon() const { return cannon.Get(); }
    // The skin the holder builds: defaultCannonSkin unless None, else the player's selected cannon skin.
    CannonSkinType GetSkin() const;

    void Awake() override;

    Engine::Ref<Engine::Transform> canonRoot;
    CannonSkinType defaultCannonSkin = CannonSkinType::None;

private:
    Engine::Ref<ShootingGallery::Cannon::Cannon> cannon;

    BRINDLE_FIELDS(CannonSkinController, BRINDLE_FIELD(canonRoot), BRINDLE_FIELD(defaultCannonSkin))
};
BRINDLE_TYPE(CannonSkinController, "Brindle.Upgrade", "CannonSkinController", Bases<Engine::Behaviour>);

} // namespace Brindle::Upgrade
