#include "game/play/CannonSkinController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/services/PrefsKeys.h"
#include "game/services/ServicesHub.h"
#include "runtime/EnumInfo.h"

#include <string>

BRINDLE_COMPONENT(Brindle::Upgrade::CannonSkinController);

namespace Brindle::Upgrade {

namespace {

// The player's selected cannon skin as the skins store keeps it: the skin's name under "cannon_skin" (or its
// number), Star when the key is missing or names no skin.
// The shop's skins store keeps the same key and rule; the holder reads the key itself until that store stands.
CannonSkinType SelectedCannonSkin() {
    const auto stored = Gx::Services::ServicesHub::Instance().PrefsService()->GetString(
        Gx::Constants::PrefsKeys::Upgrade::CannonSkin, std::nullopt);
    if (!stored) {
        return CannonSkinType::Star;
    }
    const std::optional<CannonSkinType> parsed = Runtime::TryParseEnum<CannonSkinType>(*stored);
    return parsed.value_or(CannonSkinType::Star);
}

} // namespace

CannonSkinType CannonSkinController::GetSkin() const {
    return defaultCannonSkin != CannonSkinType::None ? defaultCannonSkin : SelectedCannonSkin();
}

void CannonSkinController::Awake() {
    const auto service = Gx::Services::ServicesHub::Instance().AssetServices()->Cannon();
    Engine::GameObject* built = service->InstantiateCannon(GetSkin(), canonRoot.Get());
    if (built == nullptr) {
        return;
    }
    cannon = built->GetComponent<ShootingGallery::Cannon::Cannon>();
    if (!cannon) {
        throw Runtime::InvalidOperationError("The cannon template '" + built->name() + "' has no Cannon on its root.");
    }
}

} // namespace Brindle::Upgrade
