#pragma once
// GameLevelHost: the level service's host in the game: levels are built under the game manager's game root and run
// by a LevelController. It holds the manager weakly: once the manager is gone there is no place for a level.
//
// Thread: the main thread only.

#include "engine/core/Ref.h"
#include "game/services/ILevelController.h"

namespace Brindle::Game {

class GameManager;

class GameLevelHost final : public Level::ILevelHost {
public:
    explicit GameLevelHost(GameManager& manager);

    Engine::Transform* LevelParent() override;
    Level::ILevelController& AddLevelController(Engine::GameObject& levelRoot) override;

private:
    Engine::Ref<GameManager> manager;
};

} // namespace Brindle::Game
