// Scene loads, DontDestroyOnLoad, moving subtrees between scenes and the loop's end (see the index in World.h).

#include "engine/core/detail/World.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "runtime/ScopeExit.h"

#include <limits>

namespace Engine::Detail {

void World::MoveToScene(GameObject& root, Scene& scene) {
    for (GameObject* node : CollectSubtree(root, TreeOrder::ObjectFirst, false)) {
        Scene& from = *node->scene_;
        auto entry = from.objects_.find(node);
        scene.objects_.emplace(node, std::move(entry->second));
        from.objects_.erase(entry);
        node->scene_ = &scene;
    }
}

void World::DontDestroyOnLoad(Object* target) {
    if (target == nullptr) {
        return;
    }
    GameObject* object = dynamic_cast<GameObject*>(target);
    if (object == nullptr) {
        if (auto* component = dynamic_cast<Component*>(target)) {
            object = component->gameObject();
        }
    }
    if (object == nullptr || object->destroying_) {
        return;
    }
    if (object->transform_->parent_ != nullptr) {
        Debug::LogWarning("Only a root game object (or a component on one) can survive scene loads.", object);
        return;
    }
    if (object->scene_ == persistentScene_.get()) {
        return;
    }
    object->scene_->roots_.Remove(*object->transform_);
    MoveToScene(*object, *persistentScene_);
    persistentScene_->roots_.Append(*object->transform_);
}

void World::DestroyAllRoots(Scene& scene) {
    const Pin pin(*this);
    for (int round = 0; round < kMaxRounds && !scene.roots_.empty(); ++round) {
        const std::vector<Transform*> roots = scene.roots_.Items();
        for (Transform* root : roots) {
            // A destroy handler may have moved a later root elsewhere meanwhile (say, to the persistent
            // scene); only what is still a root of this scene goes.
            if (root->alive() && root->parent_ == nullptr && root->gameObject()->scene_ == &scene) {
                DestroyGameObjectNow(*root->gameObject());
            }
        }
    }
}

void World::LoadScene(std::string name, SceneManager::Setup setup, bool deferred) {
    if (tearingDown_) {
        return; // the loop is ending: nothing is built any more
    }
    pendingLoad_ = PendingLoad{std::move(name), std::move(setup)};
    if (deferred || loading_) {
        return;
    }
    // Outside a frame the load happens now. One asked for meanwhile (by the old scene's destroy handlers or
    // the new scene's setup) cannot run inside it, where the old scene is still being taken apart: it
    // follows it instead.
    for (int round = 0; round < kMaxRounds && pendingLoad_; ++round) {
        ApplyPendingSceneLoad();
    }
}

void World::ApplyPendingSceneLoad() {
    if (!pendingLoad_ || loading_) {
        return;
    }
    PendingLoad load = std::move(*pendingLoad_);
    pendingLoad_.reset();
    const Pin pin(*this);
    loading_ = true;
    const Runtime::ScopeExit loaded([this] { loading_ = false; });
    Guard::Deferral deferral;
    DestroyAllRoots(*activeScene_);
    auto next = std::make_unique<Scene>(std::move(load.name));
    // Whatever the destroy handlers of the old scene still left in it (they ran out of rounds) moves on.
    const std::vector<Transform*> left = activeScene_->roots_.Items();
    activeScene_->roots_.Clear();
    for (Transform* root : left) {
        MoveToScene(*root->gameObject(), *next);
        next->roots_.Append(*root);
    }
    std::unique_ptr<Scene> old = std::move(activeScene_);
    activeScene_ = std::move(next);
    old.reset();
    if (load.setup) {
        Guard::Call(std::string_view("scene setup"), [&] { load.setup(*activeScene_); });
    }
    deferral.RethrowFirst();
}

void World::DestroyEverything() {
    const Pin pin(*this);
    tearingDown_ = true;
    pendingLoad_.reset();
    destroyQueue_.clear();
    earliestDue_ = std::numeric_limits<double>::infinity();
    DestroyAllRoots(*activeScene_);
    DestroyAllRoots(*persistentScene_);
}

} // namespace Engine::Detail
