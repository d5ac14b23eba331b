/*
 * Builds the list of a scene's root objects from its root transforms, keeping their order.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

// Defined here because destroying the map's unique_ptr values needs the complete GameObject type.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(static_cast<std::size_t>(roots_.size()));
    for (Transform* root : roots_.Items()) {
        roots.push_back(root->gameObject());
    }
    return roots;
}

} // namespace Engine
