/*
 * Gives a level its parent transform and its controller, looking the manager up again on each
 * call.
 */
#include "game/play/GameLevelHost.h"

#include "engine/core/GameObject.h"
#include "game/play/GameManager.h"
#include "game/play/LevelController.h"
#include "runtime/Errors.h"

namespace Brindle::Game {

GameLevelHost::GameLevelHost(GameManager& manager) : manager(&manager) {}

Engine::Transform* GameLevelHost::LevelParent() {
    // Resolved once into a local, so the null check and the use see the same pointer.
    GameManager* live = manager.Get();
    return live != nullptr ? live->GameRoot() : nullptr;
}

Level::ILevelController& GameLevelHost::AddLevelController(Engine::GameObject& levelRoot) {
    auto* controller = levelRoot.AddComponent<Level::LevelController>();
    // The return type is a reference, so a missing controller has to be reported by throwing.
    if (controller == nullptr) {
        throw Runtime::InvalidOperationError("The level controller could not be added to '" + levelRoot.name() + "'.");
    }
    return *controller;
}

} // namespace Brindle::Game
