/*
 * On waking, turns the holder's skin into a resource path, loads the template there and
 * instantiates it in the level.
 */
#include "game/play/GrinderSkinController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "game/services/paths/Paths.h"

BRINDLE_COMPONENT(Brindle::Upgrade::GrinderSkinController);

namespace Brindle::Upgrade {

GrinderSkinType GrinderSkinController::ResolveSkin() const {
    // A level set to None gets Purple, so None itself never reaches the path lookup.
    return defaultGrinderSkin != GrinderSkinType::None ? defaultGrinderSkin : GrinderSkinType::Purple;
}

void GrinderSkinController::Awake() {
    const std::string path = Paths::Skins::GetGrinderSkin(ResolveSkin());
    const auto grinderTemplate = Engine::Resources::Load<Engine::Template>(path);
    if (grinderTemplate == nullptr) {
        Engine::Debug::LogError("[GrinderSkinController] No grinder at '" + path + "'.");
        return;
    }
    // With no grinderRoot set, the grinder goes under the holder's own transform.
    Engine::Instantiate(grinderTemplate, grinderRoot ? grinderRoot.Get() : transform());
}

} // namespace Brindle::Upgrade
