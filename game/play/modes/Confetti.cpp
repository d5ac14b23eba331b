/*
 * Shows the win effect under the GUI root and schedules its removal in the same call, so the
 * caller keeps no handle and has nothing to clean up.
 */
#include "game/play/modes/Confetti.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/play/GameManager.h"
#include "game/services/paths/Paths.h"

#include <string>

namespace Brindle::Modes {

void ShowConfetti() {
    auto* manager = Game::GameManager::InstanceIfExist();
    if (manager == nullptr || manager->GuiRootTransform() == nullptr) {
        return;
    }
    const auto effect = Engine::Resources::Load<Engine::Template>(Paths::Vfx::ConfettiTargets);
    if (effect == nullptr) {
        Engine::Debug::LogWarning("[Confetti] No effect at " + std::string(Paths::Vfx::ConfettiTargets) + ".");
        return;
    }
    // The delayed destroy is requested right after creation, so the effect goes away after
    // ConfettiLifetime even if the mode that asked for it is gone.
    Engine::GameObject* confetti = Engine::Instantiate(effect, manager->GuiRootTransform());
    Engine::Object::Destroy(confetti, ConfettiLifetime);
}

} // namespace Brindle::Modes
