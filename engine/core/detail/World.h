#pragma once
// The engine's scene state behind the public object model: the two scenes, the lists of enabled and
// not-yet-started behaviours, the deferred-destroy queue and the graveyard of destroyed objects whose memory
// is released at the next safe point. Exactly one World exists while a Loop exists. Internal to the engine:
// game code and the other rooms use GameObject, Object, SceneManager and Loop.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class Object;
class Scene;
class Transform;

namespace Detail {

// An ordered list of behaviours that can be walked while callbacks add and remove entries: removal empties
// the slot, additions go past the end of the walk in progress, and the holes close when no walk is running.
template <int Behaviour::*Slot> class BehaviourList {
public:
    void Add(Behaviour* item);
    void Remove(Behaviour* item);
    // Calls f for each entry present when the walk began that is still present when its turn comes.
    template <class F> void ForEach(F&& f);
    std::size_t size() const noexcept { return items_.size() - holes_; }

private:
    void Compact();

    std::vector<Behaviour*> items_;
    std::size_t holes_ = 0;
    int walking_ = 0;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The World of the running Loop; Runtime::InvalidOperationError when there is none.
    static World& Get();
    static World* TryGet() noexcept;

    // Holds off the release of destroyed objects' memory while an engine walk or a frame is running.
    class Pin {
    public:
        explicit Pin(World& world) noexcept : world_(world) { ++world_.pins_; }
        ~Pin();
        Pin(const Pin&) = delete;
        Pin& operator=(const Pin&) = delete;

    private:
        World& world_;
    };

    Scene& activeScene() noexcept { return *activeScene_; }
    Scene& persistentScene() noexcept { return *persistentScene_; }

    GameObject* CreateGameObject(std::string name);
    bool Attach(GameObject& owner, std::unique_ptr<Component> component);
    static bool IsActiveInHierarchy(const GameObject& object) noexcept;
    void SetActive(GameObject& object, bool value);
    void SetEnabled(Behaviour& behaviour, bool value);
    void SetParent(Transform& child, Transform* parent, bool worldPositionStays);
    void DetachChildren(Transform& parent);

    void Destroy(Object* target, float delaySeconds);
    void DestroyImmediate(Object* target);
    void DontDestroyOnLoad(Object* target);
    void VisitComponents(bool includeInactive, const std::function<bool(Object&)>& visit);
    GameObject* Find(std::string_view name);
    void LoadScene(std::string name, SceneManager::Setup setup, bool deferred);

    // Frame phases run by the Loop.
    void FixedUpdate();
    void RunPendingStarts();
    void Update();
    void LateUpdate();
    void ProcessDeferredDestroys();
    void ApplyPendingSceneLoad();
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    // Destroys every object of both scenes with their calls (the Loop's end); loads asked for from then on
    // are ignored.
    void DestroyEverything();

    std::size_t enabledBehaviourCount() const noexcept { return enabled_.size(); }

private:
    struct PendingDestroy {
        Ref<Object> target;
        double due;
    };
    struct PendingLoad {
        std::string name;
        SceneManager::Setup setup;
    };

    // Calls call(behaviour) inside the guard for each started, enabled behaviour in enable order: the
    // per-frame calls.
    template <class F> void CallStarted(const F& call);
    // The same for each behaviour of an object active in the hierarchy, in the order they woke: the
    // application calls.
    template <class F> void CallActive(const F& call);
    void Reconcile(Behaviour& behaviour);
    void ReconcileTree(GameObject& root);
    void DestroyGameObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    // OnDestroy, once, for a behaviour that woke.
    void SendOnDestroy(Behaviour& behaviour);
    void DestroyAllRoots(Scene& scene);
    void MoveToScene(GameObject& root, Scene& scene);
    void Bury(GameObject& object);
    void ReleaseGraveyard() noexcept;

    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    BehaviourList<&Behaviour::enabledSlot_> enabled_;
    BehaviourList<&Behaviour::startSlot_> pendingStart_;
    // Every behaviour that woke and is not destroyed, in the order of waking.
    BehaviourList<&Behaviour::wokenSlot_> woken_;
    std::vector<PendingDestroy> destroyQueue_;
    std::optional<PendingLoad> pendingLoad_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    int pins_ = 0;
    // A scene load is under way / the loop's end is destroying everything.
    bool loading_ = false;
    bool tearingDown_ = false;
};

} // namespace Detail
} // namespace Engine
