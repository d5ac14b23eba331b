#include "engine/core/detail/World.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <limits>

namespace Engine::Detail {
namespace {

World* current = nullptr;

// Passes over a queue that callbacks keep refilling stop after this many rounds; the rest waits for the
// next frame, so a destroy handler that always makes and destroys a new object cannot hang the frame.
constexpr int kMaxRounds = 64;

constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

Behaviour* AsBehaviour(Component* component) noexcept {
    return dynamic_cast<Behaviour*>(component);
}

} // namespace

// BehaviourList ------------------------------------------------------------------------------------------

template <int Behaviour::*Slot> void BehaviourList<Slot>::Add(Behaviour* item) {
    if (item->*Slot >= 0) {
        return;
    }
    item->*Slot = static_cast<int>(items_.size());
    items_.push_back(item);
}

template <int Behaviour::*Slot> void BehaviourList<Slot>::Remove(Behaviour* item) {
    const int slot = item->*Slot;
    if (slot < 0) {
        return;
    }
    items_[static_cast<std::size_t>(slot)] = nullptr;
    item->*Slot = -1;
    ++holes_;
    Compact();
}

template <int Behaviour::*Slot> template <class F> void BehaviourList<Slot>::ForEach(F&& f) {
    struct Walk {
        BehaviourList& list;
        explicit Walk(BehaviourList& l) : list(l) { ++list.walking_; }
        ~Walk() {
            --list.walking_;
            list.Compact();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
    } walk(*this);
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Behaviour* item = items_[i]) {
            f(*item);
        }
    }
}

template <int Behaviour::*Slot> void BehaviourList<Slot>::Compact() {
    // Closing holes moves entries, which a walk in progress would see as skips or repeats.
    if (walking_ > 0 || holes_ == 0) {
        return;
    }
    std::size_t kept = 0;
    for (Behaviour* item : items_) {
        if (item != nullptr) {
            item->*Slot = static_cast<int>(kept);
            items_[kept++] = item;
        }
    }
    items_.resize(kept);
    holes_ = 0;
}

// World --------------------------------------------------------------------------------------------------

namespace {

void CollectPreOrder(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    const Transform& node = *object.transform();
    for (int i = 0; i < node.childCount(); ++i) {
        CollectPreOrder(*node.GetChild(i)->gameObject(), out);
    }
}

// The subtree's objects that a destruction takes: a subtree whose destruction is already under way (a
// callback of it destroyed an ancestor) is left to that destruction, which is still on the call stack.
void CollectDoomedPreOrder(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    const Transform& node = *object.transform();
    for (int i = 0; i < node.childCount(); ++i) {
        GameObject& child = *node.GetChild(i)->gameObject();
        if (!child.IsDestroying()) {
            CollectDoomedPreOrder(child, out);
        }
    }
}

void CollectDoomedPostOrder(GameObject& object, std::vector<GameObject*>& out) {
    const Transform& node = *object.transform();
    for (int i = 0; i < node.childCount(); ++i) {
        GameObject& child = *node.GetChild(i)->gameObject();
        if (!child.IsDestroying()) {
            CollectDoomedPostOrder(child, out);
        }
    }
    out.push_back(&object);
}

} // namespace

World::World()
    : activeScene_(std::make_unique<Scene>("Main")), persistentScene_(std::make_unique<Scene>(kPersistentSceneName)) {
    if (current != nullptr) {
        throw Runtime::InvalidOperationError("Only one engine loop can exist at a time.");
    }
    current = this;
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

void World::ReleaseGraveyard() noexcept {
    // Destructors of buried objects never call back into the world, but a swap keeps even that safe. The
    // order lets a component's destructor still find its transform and the objects above it: components
    // destroyed on their own first (their objects, buried or not, are still whole), then game objects last
    // buried first, as a destruction buries an object before its descendants.
    while (!graveyard_.empty()) {
        std::vector<std::unique_ptr<Object>> buried;
        buried.swap(graveyard_);
        for (std::unique_ptr<Object>& entry : buried) {
            if (dynamic_cast<Component*>(entry.get()) != nullptr) {
                entry.reset();
            }
        }
        while (!buried.empty()) {
            buried.pop_back();
        }
    }
}

// Creation and activation --------------------------------------------------------------------------------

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
    scene.roots_.push_back(raw->transform_);
    return raw;
}

bool World::Attach(GameObject& owner, std::unique_ptr<Component> component) {
    const Pin pin(*this);
    Component* raw = component.get();
    const std::shared_ptr<LifeAnchor> anchor = raw->anchor_;
    owner.components_.push_back(std::move(component));
    if (Behaviour* behaviour = AsBehaviour(raw)) {
        Reconcile(*behaviour);
    }
    return anchor->alive;
}

bool World::IsActiveInHierarchy(const GameObject& object) noexcept {
    for (const Transform* node = object.transform_; node != nullptr; node = node->parent_) {
        const GameObject& owner = *node->gameObject();
        if (!owner.activeSelf_ || owner.destroying_) {
            return false;
        }
    }
    return true;
}

void World::Reconcile(Behaviour& behaviour) {
    if (!behaviour.anchor_->alive) {
        return;
    }
    GameObject& owner = *behaviour.gameObject();
    // Routines end with their object's activity or life; disabling the behaviour alone keeps them.
    if (behaviour.hasRoutines_ && (behaviour.destroying_ || !IsActiveInHierarchy(owner))) {
        behaviour.StopAllCoroutines();
        if (!behaviour.anchor_->alive) {
            return;
        }
    }
    if (!behaviour.awake_) {
        if (!IsActiveInHierarchy(owner) || behaviour.destroying_) {
            return;
        }
        behaviour.awake_ = true;
        woken_.Add(&behaviour);
        Guard::Call(&behaviour, [&behaviour] { behaviour.Awake(); });
        if (!behaviour.anchor_->alive) {
            return;
        }
    }
    const bool wanted = behaviour.enabled_ && !behaviour.destroying_ && IsActiveInHierarchy(owner);
    if (wanted && !behaviour.enabledState_) {
        behaviour.enabledState_ = true;
        enabled_.Add(&behaviour);
        if (!behaviour.started_) {
            pendingStart_.Add(&behaviour);
        }
        Guard::Call(&behaviour, [&behaviour] { behaviour.OnEnable(); });
    } else if (!wanted && behaviour.enabledState_) {
        behaviour.enabledState_ = false;
        enabled_.Remove(&behaviour);
        pendingStart_.Remove(&behaviour);
        Guard::Call(&behaviour, [&behaviour] { behaviour.OnDisable(); });
    }
}

void World::ReconcileTree(GameObject& root) {
    const Pin pin(*this);
    if (!root.anchor_->alive) {
        return;
    }
    std::vector<Component*> components;
    components.reserve(root.components_.size());
    for (const auto& component : root.components_) {
        components.push_back(component.get());
    }
    for (Component* component : components) {
        if (component->anchor_->alive) {
            if (Behaviour* behaviour = AsBehaviour(component)) {
                Reconcile(*behaviour);
            }
        }
    }
    if (!root.anchor_->alive) {
        return;
    }
    Transform& node = *root.transform_;
    const std::vector<Transform*> children = node.children_;
    for (Transform* child : children) {
        // A child moved elsewhere by a callback got its calls from that move.
        if (child->anchor_->alive && child->parent_ == &node) {
            ReconcileTree(*child->gameObject());
        }
    }
}

void World::SetActive(GameObject& object, bool value) {
    if (object.activeSelf_ == value) {
        return;
    }
    object.activeSelf_ = value;
    ReconcileTree(object);
}

void World::SetEnabled(Behaviour& behaviour, bool value) {
    if (behaviour.enabled_ == value) {
        return;
    }
    behaviour.enabled_ = value;
    const Pin pin(*this);
    Reconcile(behaviour);
}

// Hierarchy ----------------------------------------------------------------------------------------------

void World::SetParent(Transform& child, Transform* parent, bool worldPositionStays) {
    if (child.parent_ == parent) {
        return;
    }
    GameObject& object = *child.gameObject();
    if (parent != nullptr && parent->IsChildOf(&child)) {
        throw Runtime::InvalidOperationError("A transform cannot become a child of itself or of its descendants.");
    }
    if (object.destroying_ || (parent != nullptr && parent->gameObject()->destroying_)) {
        throw Runtime::InvalidOperationError("A transform that is being destroyed cannot change its parent or "
                                             "take new children.");
    }
    const Vector3 position = child.position();
    const Quaternion rotation = child.rotation();
    const Vector3 scale = child.lossyScale();
    const Matrix4x4 world = child.localToWorldMatrix();
    std::vector<Transform*>& oldSiblings = child.Siblings();
    oldSiblings.erase(std::find(oldSiblings.begin(), oldSiblings.end(), &child));
    child.parent_ = parent;
    if (worldPositionStays) {
        child.SetPosition(position);
        child.SetRotation(rotation);
        if (parent == nullptr) {
            child.localScale_ = scale;
        } else if (const Matrix4x4 toParent = parent->worldToLocalMatrix(); toParent.determinant() != 0.0F) {
            // The old world matrix in the new parent's space, seen in the new local rotation: its diagonal
            // is the local scale (exact when no shear is involved). A parent squashed flat on some axis
            // cannot be undone, so the local scale is then kept.
            const Matrix4x4 local = Matrix4x4::Rotate(Quaternion::Inverse(child.localRotation_)) * toParent * world;
            child.localScale_ = Vector3(local(0, 0), local(1, 1), local(2, 2));
        }
    }
    if (parent != nullptr) {
        parent->children_.push_back(&child);
        if (parent->gameObject()->scene_ != object.scene_) {
            MoveToScene(object, *parent->gameObject()->scene_);
        }
    } else {
        object.scene_->roots_.push_back(&child);
    }
    ReconcileTree(object);
}

void World::DetachChildren(Transform& parent) {
    const std::vector<Transform*> children = parent.children_;
    for (Transform* child : children) {
        if (child->parent_ == &parent) {
            SetParent(*child, nullptr, true);
        }
    }
}

void World::MoveToScene(GameObject& root, Scene& scene) {
    std::vector<GameObject*> nodes;
    CollectPreOrder(root, nodes);
    for (GameObject* node : nodes) {
        Scene& from = *node->scene_;
        auto entry = from.objects_.find(node);
        scene.objects_.emplace(node, std::move(entry->second));
        from.objects_.erase(entry);
        node->scene_ = &scene;
    }
}

// Destruction --------------------------------------------------------------------------------------------

void World::Destroy(Object* target, float delaySeconds) {
    if (target == nullptr || target->destroying_) {
        return;
    }
    if (dynamic_cast<Transform*>(target) != nullptr) {
        Debug::LogError("A Transform cannot be destroyed; destroy its game object instead.", target);
        return;
    }
    const double due =
        delaySeconds > 0.0F ? Time::timeAsDouble() + delaySeconds : -std::numeric_limits<double>::infinity();
    destroyQueue_.push_back(PendingDestroy{Ref<Object>(target), due});
}

void World::DestroyImmediate(Object* target) {
    if (target == nullptr || target->destroying_) {
        return;
    }
    if (auto* object = dynamic_cast<GameObject*>(target)) {
        DestroyGameObjectNow(*object);
    } else if (dynamic_cast<Transform*>(target) != nullptr) {
        Debug::LogError("A Transform cannot be destroyed; destroy its game object instead.", target);
    } else if (auto* component = dynamic_cast<Component*>(target)) {
        DestroyComponentNow(*component);
    }
}

void World::DestroyComponentNow(Component& component) {
    const Pin pin(*this);
    Guard::Deferral deferral;
    component.destroying_ = true;
    if (Behaviour* behaviour = AsBehaviour(&component)) {
        Reconcile(*behaviour);
        SendOnDestroy(*behaviour);
    }
    auto& components = component.gameObject()->components_;
    auto entry = std::find_if(components.begin(), components.end(),
                              [&component](const auto& owned) { return owned.get() == &component; });
    if (entry == components.end()) {
        deferral.RethrowFirst();
        return; // its game object's destruction took it meanwhile
    }
    std::unique_ptr<Component> owned = std::move(*entry);
    components.erase(entry);
    owned->anchor_->alive = false;
    if (Behaviour* behaviour = AsBehaviour(owned.get())) {
        woken_.Remove(behaviour);
    }
    graveyard_.push_back(std::move(owned));
    deferral.RethrowFirst();
}

void World::SendOnDestroy(Behaviour& behaviour) {
    // A component whose own destruction destroys its object (from its OnDisable or OnDestroy) is reached by
    // both destructions; it hears OnDestroy from whichever comes first, and only then.
    if (behaviour.awake_ && !behaviour.destroyCalled_) {
        behaviour.destroyCalled_ = true;
        Guard::Call(&behaviour, [&behaviour] { behaviour.OnDestroy(); });
    }
}

void World::DestroyGameObjectNow(GameObject& object) {
    if (object.destroying_) {
        return;
    }
    const Pin pin(*this);
    // The destruction always completes; in rethrow mode the first error of its calls comes out at the end.
    Guard::Deferral deferral;
    std::vector<GameObject*> nodes;
    CollectDoomedPreOrder(object, nodes);
    std::vector<GameObject*> postOrder;
    CollectDoomedPostOrder(object, postOrder);
    for (GameObject* node : nodes) {
        node->destroying_ = true;
        for (const auto& component : node->components_) {
            component->destroying_ = true;
        }
    }
    // The subtree is now inactive: every enabled behaviour gets OnDisable, in activation order.
    ReconcileTree(object);
    for (GameObject* node : postOrder) {
        std::vector<Component*> components;
        for (const auto& component : node->components_) {
            components.push_back(component.get());
        }
        for (Component* component : components) {
            Behaviour* behaviour = AsBehaviour(component);
            if (behaviour != nullptr && behaviour->anchor_->alive) {
                SendOnDestroy(*behaviour);
            }
        }
    }
    // SetParent refuses to put anything under a dying object, so the subtree is still the one marked above.
    Transform& node = *object.transform_;
    std::vector<Transform*>& siblings = node.Siblings();
    siblings.erase(std::find(siblings.begin(), siblings.end(), &node));
    node.parent_ = nullptr;
    for (GameObject* doomedObject : nodes) {
        doomedObject->anchor_->alive = false;
        for (const auto& component : doomedObject->components_) {
            component->anchor_->alive = false;
            if (Behaviour* behaviour = AsBehaviour(component.get())) {
                woken_.Remove(behaviour);
            }
        }
        Bury(*doomedObject);
    }
    deferral.RethrowFirst();
}

void World::Bury(GameObject& object) {
    Scene& scene = *object.scene_;
    auto entry = scene.objects_.find(&object);
    graveyard_.push_back(std::move(entry->second));
    scene.objects_.erase(entry);
}

void World::ProcessDeferredDestroys() {
    const Pin pin(*this);
    Guard::Deferral deferral;
    for (int round = 0; round < kMaxRounds && !destroyQueue_.empty(); ++round) {
        const double now = Time::timeAsDouble();
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (PendingDestroy& entry : destroyQueue_) {
            (entry.due <= now ? due : later).push_back(std::move(entry));
        }
        destroyQueue_ = std::move(later);
        if (due.empty()) {
            break;
        }
        for (const PendingDestroy& entry : due) {
            DestroyImmediate(entry.target.Get());
        }
    }
    deferral.RethrowFirst();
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
    auto& roots = object->scene_->roots_;
    roots.erase(std::find(roots.begin(), roots.end(), object->transform_));
    MoveToScene(*object, *persistentScene_);
    persistentScene_->roots_.push_back(object->transform_);
}

// Lookups ------------------------------------------------------------------------------------------------

void World::VisitComponents(bool includeInactive, const std::function<bool(Object&)>& visit) {
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        const std::vector<Transform*> roots = scene->roots_;
        for (Transform* root : roots) {
            bool stop = false;
            root->gameObject()->VisitSubtree(includeInactive, [&](const GameObject& object) {
                for (const auto& component : object.components_) {
                    if (visit(*component)) {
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
            for (Transform* root : scene->roots_) {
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
        for (Transform* root : scene->roots_) {
            if (anchored) {
                if (root->gameObject()->name() == name && IsActiveInHierarchy(*root->gameObject())) {
                    return root->gameObject();
                }
                continue;
            }
            root->gameObject()->VisitSubtree(false, [&](const GameObject& object) {
                if (object.name() == name) {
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

// Scenes -------------------------------------------------------------------------------------------------

void World::DestroyAllRoots(Scene& scene) {
    const Pin pin(*this);
    for (int round = 0; round < kMaxRounds && !scene.roots_.empty(); ++round) {
        const std::vector<Transform*> roots = scene.roots_;
        for (Transform* root : roots) {
            // A destroy handler may have moved a later root elsewhere meanwhile (say, to the persistent
            // scene); only what is still a root of this scene goes.
            if (root->anchor_->alive && root->parent_ == nullptr && root->gameObject()->scene_ == &scene) {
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
    struct Loading {
        bool& flag;
        explicit Loading(bool& f) : flag(f) { flag = true; }
        ~Loading() { flag = false; }
        Loading(const Loading&) = delete;
        Loading& operator=(const Loading&) = delete;
    } loading(loading_);
    Guard::Deferral deferral;
    DestroyAllRoots(*activeScene_);
    auto next = std::make_unique<Scene>(std::move(load.name));
    // Whatever the destroy handlers of the old scene still left in it (they ran out of rounds) moves on.
    for (Transform* root : activeScene_->roots_) {
        GameObject& object = *root->gameObject();
        MoveToScene(object, *next);
        next->roots_.push_back(root);
    }
    activeScene_->roots_.clear();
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
    DestroyAllRoots(*activeScene_);
    DestroyAllRoots(*persistentScene_);
}

// Frame phases -------------------------------------------------------------------------------------------

template <class F> void World::CallStarted(const F& call) {
    const Pin pin(*this);
    // The list holds exactly the behaviours that are enabled and active; one disabled meanwhile has left it.
    enabled_.ForEach([&call](Behaviour& behaviour) {
        if (behaviour.started_) {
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
    CallStarted([](Behaviour& behaviour) { behaviour.FixedUpdate(); });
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
    CallStarted([](Behaviour& behaviour) { behaviour.Update(); });
}

void World::LateUpdate() {
    CallStarted([](Behaviour& behaviour) { behaviour.LateUpdate(); });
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

} // namespace Engine::Detail
