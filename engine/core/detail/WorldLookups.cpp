// The walk behind FindObjectOfType / FindObjectsOfType and GameObject::Find (see the index in World.h).

#include "engine/core/detail/World.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace Engine::Detail {

// Goes through the active scene, then the persistent one, until visit returns true.
void World::VisitComponents(bool includeInactive, const std::function<bool(Object&)>& visit) {
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        const std::vector<Transform*> roots = scene->roots_.Items();
        for (Transform* root : roots) {
            bool stop = false;
            root->gameObject()->VisitSubtree(includeInactive, [&](const GameObject& object) {
                for (const auto& component : object.components_) {
                    if (visit(*component)) {
                        // Returning true ends the walk of this root only; stop carries the
                        // decision out to the loops over roots and scenes.
                        stop = true;
                        return true;
                    }
                }
                return false;
            });
            if (stop) {
                return;
            }
        }
    }
}

// Takes a plain name, matched against objects at any depth, a name after a leading slash, matched
// against roots only, or a path. A path starts at a root with or without the leading slash:
// "/Arm/Hand" and "Arm/Hand" both look for "Hand" below a root called "Arm". Inactive objects are
// passed over, and no match gives nullptr.
GameObject* World::Find(std::string_view name) {
    const bool anchored = !name.empty() && name.front() == '/';
    if (anchored) {
        name.remove_prefix(1);
    }
    const std::size_t slash = name.find('/');
    if (slash != std::string_view::npos) {
        const std::string_view rootName = name.substr(0, slash);
        const std::string_view rest = name.substr(slash + 1);
        for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
            for (Transform* root : scene->roots_.Items()) {
                // Roots may share a name, so a path that fails or ends at an inactive object under
                // one root is tried under the next.
                if (root->gameObject()->name() != rootName) {
                    continue;
                }
                Transform* found = root->Find(rest);
                if (found != nullptr && IsActiveInHierarchy(*found->gameObject())) {
                    return found->gameObject();
                }
            }
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        for (Transform* root : scene->roots_.Items()) {
            if (anchored) {
                if (root->gameObject()->name() == name && IsActiveInHierarchy(*root->gameObject())) {
                    return root->gameObject();
                }
                continue;
            }
            root->gameObject()->VisitSubtree(false, [&](const GameObject& object) {
                if (object.name() == name) {
                    // The visitor sees objects as const, while callers of Find get one they may
                    // change.
                    found = const_cast<GameObject*>(&object);
                    return true;
                }
                return false;
            });
            if (found != nullptr) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace Engine::Detail
