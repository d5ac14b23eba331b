#pragma once
// ILevelController: what the level service asks of the component that runs a level (the gameplay room's
// LevelController implements it; the service cannot name it, being in the room below): take the entry the level
// was built from, and answer it.
//
// ILevelHost: where a level goes and how its controller is added, given by the gameplay room (the game manager's
// game root, and AddComponent of its level controller), so the level service builds levels without knowing them.
//
// Thread: the main thread only.

#include "game/services/LevelInfo.h"

#include <memory>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Brindle::Level {

class ILevelController {
public:
    virtual ~ILevelController() = default;
    // Composes the level for `info`; called once, right after the component was added.
    virtual void Initialize(std::shared_ptr<const LevelInfo> info) = 0;
    // The entry the level was built from (none before Initialize).
    virtual const std::shared_ptr<const LevelInfo>& GetLevelInfo() const = 0;

protected:
    ILevelController() = default;
    ILevelController(const ILevelController&) = default;
    ILevelController& operator=(const ILevelController&) = default;
};

class ILevelHost {
public:
    virtual ~ILevelHost() = default;
    // The parent of every level (nullptr when there is none, for instance once the game's scene is gone).
    virtual Engine::Transform* LevelParent() = 0;
    // Adds the level controller to a level's new root object and answers it.
    virtual ILevelController& AddLevelController(Engine::GameObject& levelRoot) = 0;

protected:
    ILevelHost() = default;
    ILevelHost(const ILevelHost&) = default;
    ILevelHost& operator=(const ILevelHost&) = default;
};

} // namespace Brindle::Level
