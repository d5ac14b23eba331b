#pragma once
// The engine's scene state behind the public object model: the two scenes, the lists of enabled behaviours (one per
// per-frame call, holding the behaviours whose class replaces it), the not-yet-started and the woken behaviours, the
// deferred-destroy queue and the graveyard of destroyed objects whose memory is released at the next safe point.
// Exactly one World exists while a Loop exists. Internal to the engine: game code and the other rooms use GameObject,
// Object, SceneManager and Loop.
//
// Index: which file holds which job.
//   World.h / World.cpp       the world's life (start, end, Get, Pin), making game objects, the frame phases that
//                             walk the behaviour lists (FixedUpdate, pending Start, Update, LateUpdate), the
//                             application calls and the physics calls, and the subtree collector the other jobs
//                             share
//   BehaviourList.h           the ordered behaviour lists that stay safe to walk while callbacks change them
//   TransformList.h           the ordered children of a transform and roots of a scene (O(1) removal)
//   ObjectSlots.h             the handle table behind Ref<T>: a slot per live object, owned by the world
//   WorldActivation.cpp       Reconcile, the hub of the lifecycle, and everything that changes what it reads:
//                             adding components, SetActive, SetEnabled, re-parenting
//   WorldDestruction.cpp      Destroy, DestroyImmediate, the deferred-destroy queue, the graveyard
//   WorldScenes.cpp           scene loads, DontDestroyOnLoad, moving subtrees between scenes, the loop's end
//   WorldLookups.cpp          FindObject(s)OfType's walk and GameObject::Find
// The pose math of re-parenting (keeping the world pose) is Transform's.
//
// Lifecycle order. Every lifecycle call is derived by Reconcile(behaviour) from the behaviour's current state
// alone (awake, enabled, active in the hierarchy, being destroyed), so calling it again changes nothing and any
// operation may call it for whatever it touched: a behaviour whose object is active in the hierarchy wakes
// (Awake) once; one that is then enabled, active and not being destroyed is enabled (OnEnable, and queued for
// Start), and one that stops being so is disabled (OnDisable); deactivation and destruction also stop its
// routines. After each call into game code Reconcile re-reads whether the behaviour is still alive and its state,
// so a callback may change anything. Subtrees are visited depth first, each object's components in order.
// Destruction marks the subtree as being destroyed, reconciles it (OnDisable, top down), sends OnDestroy
// (children before their object) and only then makes the objects read as destroyed and buries them; their memory
// is released once no Pin is held. Behaviour.h and Object.h give the rules game code sees.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/detail/BehaviourList.h"
#include "engine/core/detail/ObjectSlots.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Collider;
class Collision;
class Component;
class GameObject;
class Object;
class Scene;
class Transform;

namespace Detail {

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

    // World.cpp
    GameObject* CreateGameObject(std::string name);

    // WorldActivation.cpp
    bool Attach(GameObject& owner, std::unique_ptr<Component> component, std::uint8_t phases);
    static bool IsActiveInHierarchy(const GameObject& object) noexcept;
    void SetActive(GameObject& object, bool value);
    void SetEnabled(Behaviour& behaviour, bool value);
    void SetParent(Transform& child, Transform* parent, bool worldPositionStays);
    void DetachChildren(Transform& parent);
    // Counts the changes of parent anywhere in the scenes, so that a cache of what lies above an object knows when
    // to look again.
    std::uint64_t hierarchyRevision() const noexcept { return hierarchyRevision_; }

    // WorldDestruction.cpp
    void Destroy(Object* target, float delaySeconds);
    void DestroyImmediate(Object* target);

    // WorldScenes.cpp
    void DontDestroyOnLoad(Object* target);
    void LoadScene(std::string name, SceneManager::Setup setup, bool deferred);

    // WorldLookups.cpp
    void VisitComponents(bool includeInactive, const std::function<bool(Object&)>& visit);
    GameObject* Find(std::string_view name);

    // Frame phases run by the Loop (World.cpp, but for the last three).
    void FixedUpdate();
    void RunPendingStarts();
    void Update();
    void LateUpdate();
    void ProcessDeferredDestroys();
    void ApplyPendingSceneLoad();
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    // The physics calls (engine/physics), to every behaviour of the object that is enabled and active in the
    // hierarchy, in component order, each guarded.
    void SendCollisionEnter(GameObject& object, const Collision& collision);
    void SendTriggerEnter(GameObject& object, Collider& other);
    void SendTriggerExit(GameObject& object, Collider& other);
    // Destroys every object of both scenes with their calls (the Loop's end); loads asked for from then on
    // are ignored.
    void DestroyEverything();

private:
    struct PendingDestroy {
        Ref<Object> target;
        double due;
    };
    struct PendingLoad {
        std::string name;
        SceneManager::Setup setup;
    };
    enum class TreeOrder { ObjectFirst, ChildrenFirst };

    // Passes over a queue that callbacks keep refilling stop after this many rounds; the rest waits for the
    // next frame, so a destroy handler that always makes and destroys a new object cannot hang the frame.
    static constexpr int kMaxRounds = 64;

    static Behaviour* AsBehaviour(Component* component) noexcept;
    // The objects of root's subtree, each object before its children or after them, children in order. With
    // skipDestroying a child whose destruction is under way is left out with its subtree: it belongs to that
    // destruction, which is still on the call stack.
    static std::vector<GameObject*> CollectSubtree(GameObject& root, TreeOrder order, bool skipDestroying);

    // Calls call(behaviour) inside the guard for each started behaviour of one per-frame list, in enable order.
    template <int Behaviour::*Slot, class F> void CallStarted(BehaviourList<Slot>& list, const F& call);
    // The same for each behaviour of an object active in the hierarchy, in the order they woke: the
    // application calls.
    template <class F> void CallActive(const F& call);
    // The same for each behaviour of one object that is enabled and active, in component order: the physics calls.
    template <class F> void CallObject(GameObject& object, const F& call);

    void Reconcile(Behaviour& behaviour);
    void ReconcileTree(GameObject& root);

    void DestroyGameObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    // OnDestroy, once, for a behaviour that woke.
    void SendOnDestroy(Behaviour& behaviour);
    void Bury(GameObject& object);
    void ReleaseGraveyard() noexcept;

    void DestroyAllRoots(Scene& scene);
    void MoveToScene(GameObject& root, Scene& scene);

    // The handle table of this world's objects: first, so that it outlives every object the members own.
    ObjectSlots slots_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    // The enabled behaviours (enabled and active in the hierarchy) whose class replaces FixedUpdate / Update /
    // LateUpdate, each in enable order; a behaviour joins its lists together on enabling, so every list keeps the
    // order of the most recent OnEnable.
    BehaviourList<&Behaviour::fixedUpdateSlot_> fixedUpdating_;
    BehaviourList<&Behaviour::updateSlot_> updating_;
    BehaviourList<&Behaviour::lateUpdateSlot_> lateUpdating_;
    BehaviourList<&Behaviour::startSlot_> pendingStart_;
    // Every behaviour that woke and is not destroyed, in the order of waking.
    BehaviourList<&Behaviour::wokenSlot_> woken_;
    // In the order of the requests; earliestDue_ is the least due time in it (infinity when empty).
    std::vector<PendingDestroy> destroyQueue_;
    double earliestDue_ = std::numeric_limits<double>::infinity();
    std::optional<PendingLoad> pendingLoad_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    int pins_ = 0;
    std::uint64_t hierarchyRevision_ = 0;
    // A scene load is under way / the loop's end is destroying everything.
    bool loading_ = false;
    bool tearingDown_ = false;
};

} // namespace Detail
} // namespace Engine
