// The world's life, making game objects, the frame phases over the behaviour lists and the subtree collector (see
// the index in World.h).

#include "engine/core/detail/World.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "runtime/Errors.h"

#include <utility>

namespace Engine::Detail {
namespace {

World* current = nullptr;

constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

} // namespace

World::World()
    : activeScene_(std::make_unique<Scene>("Main")), persistentScene_(std::make_unique<Scene>(kPersistentSceneName)) {
    if (current != nullptr) {
        throw Runtime::InvalidOperationError("Only one engine loop can exist at a time.");
    }
    current = this;
    ObjectSlots::MakeCurrent(&slots_);
}

World::~World() {
    // A destructor cannot let an error out: the last calls are only logged, whatever the rethrow switch says.
    const Guard::ScopedRethrow quiet(false);
    DestroyEverything();
    ReleaseGraveyard();
    current = nullptr;
}

World& World::Get() {
    if (current == nullptr) {
        throw Runtime::InvalidOperationError("The engine has no running loop: create an Engine::Loop first.");
    }
    return *current;
}

World* World::TryGet() noexcept {
    return current;
}

World::Pin::~Pin() {
    if (--world_.pins_ == 0) {
        world_.ReleaseGraveyard();
    }
}

Behaviour* World::AsBehaviour(Component* component) noexcept {
    return dynamic_cast<Behaviour*>(component);
}

std::vector<GameObject*> World::CollectSubtree(GameObject& root, TreeOrder order, bool skipDestroying) {
    // An explicit stack keeps deep hierarchies off the call stack. Each frame is an object and the index of its
    // next child to visit.
    std::vector<GameObject*> out;
    std::vector<std::pair<GameObject*, int>> stack{{&root, 0}};
    if (order == TreeOrder::ObjectFirst) {
        out.push_back(&root);
    }
    while (!stack.empty()) {
        auto& [object, next] = stack.back();
        const Transform& node = *object->transform();
        if (next == node.childCount()) {
            if (order == TreeOrder::ChildrenFirst) {
                out.push_back(object);
            }
            stack.pop_back();
            continue;
        }
        GameObject& child = *node.GetChild(next++)->gameObject();
        if (skipDestroying && child.IsDestroying()) {
            continue;
        }
        if (order == TreeOrder::ObjectFirst) {
            out.push_back(&child);
        }
        stack.emplace_back(&child, 0);
    }
    return out;
}

GameObject* World::CreateGameObject(std::string name) {
    Scene& scene = *activeScene_;
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), scene));
    GameObject* raw = object.get();
    {
        const ComponentConstruction construction(*raw);
        std::unique_ptr<Transform> transform(new Transform());
        raw->transform_ = transform.get();
        raw->components_.push_back(std::move(transform));
    }
    scene.objects_.emplace(raw, std::move(object));
    scene.roots_.Append(*raw->transform_);
    return raw;
}

// Frame phases -------------------------------------------------------------------------------------------

template <int Behaviour::*Slot, class F> void World::CallStarted(BehaviourList<Slot>& list, const F& call) {
    const Pin pin(*this);
    // The list holds exactly the behaviours that are enabled and active (of the classes that replace the call);
    // one disabled meanwhile has left it. Those not yet started are the ones waiting for Start. When none waits as
    // the walk begins, every entry it reaches has started (started stays true, and one enabled meanwhile lands past
    // the walk's end), so the walk need not read each behaviour's flag.
    const bool allStarted = pendingStart_.size() == 0;
    list.ForEach([&call, allStarted](Behaviour& behaviour) {
        if (allStarted || behaviour.started_) {
            Guard::Call(&behaviour, [&behaviour, &call] { call(behaviour); });
        }
    });
}

template <class F> void World::CallActive(const F& call) {
    const Pin pin(*this);
    woken_.ForEach([&call](Behaviour& behaviour) {
        if (!behaviour.destroying_ && IsActiveInHierarchy(*behaviour.gameObject())) {
            Guard::Call(&behaviour, [&behaviour, &call] { call(behaviour); });
        }
    });
}

void World::FixedUpdate() {
    CallStarted(fixedUpdating_, [](Behaviour& behaviour) { behaviour.FixedUpdate(); });
}

void World::RunPendingStarts() {
    const Pin pin(*this);
    pendingStart_.ForEach([this](Behaviour& behaviour) {
        pendingStart_.Remove(&behaviour);
        if (behaviour.enabledState_ && !behaviour.started_) {
            behaviour.started_ = true;
            Guard::Call(&behaviour, [&behaviour] { behaviour.Start(); });
        }
    });
}

void World::Update() {
    CallStarted(updating_, [](Behaviour& behaviour) { behaviour.Update(); });
}

void World::LateUpdate() {
    CallStarted(lateUpdating_, [](Behaviour& behaviour) { behaviour.LateUpdate(); });
}

void World::SendApplicationPause(bool paused) {
    CallActive([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused) {
    CallActive([focused](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void World::SendApplicationQuit() {
    CallActive([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

template <class F> void World::CallObject(GameObject& object, const F& call) {
    const Pin pin(*this);
    if (!object.alive()) {
        return;
    }
    // A snapshot: a call may add or destroy components of the object; each entry is re-checked before its call.
    std::vector<Ref<Behaviour>> behaviours;
    for (const auto& component : object.components_) {
        if (Behaviour* behaviour = AsBehaviour(component.get())) {
            behaviours.emplace_back(behaviour);
        }
    }
    for (const Ref<Behaviour>& handle : behaviours) {
        Behaviour* behaviour = handle.Get();
        if (behaviour != nullptr && behaviour->enabledState_ && !behaviour->destroying_) {
            Guard::Call(behaviour, [behaviour, &call] { call(*behaviour); });
        }
    }
}

void World::SendCollisionEnter(GameObject& object, const Collision& collision) {
    CallObject(object, [&collision](Behaviour& behaviour) { behaviour.OnCollisionEnter(collision); });
}

void World::SendTriggerEnter(GameObject& object, Collider& other) {
    CallObject(object, [&other](Behaviour& behaviour) { behaviour.OnTriggerEnter(other); });
}

void World::SendTriggerExit(GameObject& object, Collider& other) {
    CallObject(object, [&other](Behaviour& behaviour) { behaviour.OnTriggerExit(other); });
}

} // namespace Engine::Detail
