/*
 * Chooses a skin, has the cannon service build it under canonRoot, and keeps the Cannon found on
 * the built object.
 */
#include "game/play/CannonSkinController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/services/ServicesHub.h"
#include "game/services/shop/Skins.h"
#include "runtime/Errors.h"

#include <string>

BRINDLE_COMPONENT(Brindle::Upgrade::CannonSkinController);

namespace Brindle::Upgrade {

CannonSkinType CannonSkinController::GetSkin() const {
    // The scene's fixed skin wins, so the player's data is not asked for at all.
    if (defaultCannonSkin != CannonSkinType::None) {
        return defaultCannonSkin;
    }
    return Gx::Services::ServicesHub::Instance().PlayerDataService()->Skins()->CannonSkin();
}

void CannonSkinController::Awake() {
    const auto service = Gx::Services::ServicesHub::Instance().AssetServices()->Cannon();
    Engine::GameObject* built = service->InstantiateCannon(GetSkin(), canonRoot.Get());
    // With nothing built, cannon stays unset and Cannon() gives nullptr; callers must expect that.
    if (built == nullptr) {
        return;
    }
    cannon = built->GetComponent<ShootingGallery::Cannon::Cannon>();
    if (!cannon) {
        throw Runtime::InvalidOperationError("The cannon template '" + built->name() + "' has no Cannon on its root.");
    }
}

} // namespace Brindle::Upgrade
