/*
 * Forwards scene queries and load requests to the world, telling it whether a frame is running,
 * which decides between loading at once and deferring.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Loop.h"
#include "engine/core/detail/World.h"

namespace Engine {

Scene& SceneManager::GetActiveScene() {
    return Detail::World::Get().activeScene();
}

Scene& SceneManager::GetPersistentScene() {
    return Detail::World::Get().persistentScene();
}

void SceneManager::LoadScene(std::string name, Setup setup) {
    Detail::World& world = Detail::World::Get();
    const Loop* loop = Loop::Current();
    // Having no current loop counts as being outside a frame.
    world.LoadScene(std::move(name), std::move(setup), loop != nullptr && loop->inFrame());
}

} // namespace Engine
