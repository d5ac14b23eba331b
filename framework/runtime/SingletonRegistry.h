#pragma once
// InternalSingleton::SingletonRegistry<T>: the bookkeeping behind SingletonComponent<T> (SingletonComponent.h):
// the registered instance of T, the count of woken components of T, the flag that stops creation on demand
// once the last one was destroyed, and the persistent root "AutoSingletons" under which instances made on
// demand are placed (one root shared by every T).
//
// Lifecycle per T: no instance -> registered instance (woken in a scene, or made on demand) -> last one
// destroyed -> from then on GetSingleton answers none and never creates again, so that nothing is made anew
// while the application shuts down. "For the rest of the process" means until ResetAll, which tests call
// between engine runs.
//
// Thread: the main thread, with one exception: GetSingleton called on another thread never creates anything
// and answers the registered instance as last published by the main thread (or none). Using that instance
// from the other thread is only safe for operations that the type itself declares safe from any thread (the
// scheduler's hand-off), and only while the instance lives: it must outlive the threads that use it.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/runtime/CustomDebug.h"
#include "runtime/TypeInfo.h"

#include <atomic>
#include <string>
#include <string_view>

namespace InternalSingleton {

class SingletonRegistryBase {
public:
    static constexpr std::string_view autocreateRooName = "AutoSingletons";

    // The persistent root for instances made on demand: the cached one while it lives, else the scene object
    // named "AutoSingletons", else a new one of that name, marked to survive scene loads.
    static Engine::Transform* AutocreateRoot();

    // A type's short name: its name without namespace or declaring types.
    static std::string ShortName(const Runtime::TypeInfo& type);

    // Forgets every registered instance, count and shut-down flag, and the cached root (for tests, between
    // engine runs). Main thread only.
    static void ResetAll();

protected:
    // Whether the caller runs on the engine's main thread (true while no engine runs).
    static bool OnMainThread() noexcept;
    // Adds a type's reset to the list that ResetAll runs; returns true.
    static bool RegisterReset(void (*reset)());
};

template <class T> class SingletonRegistry : public SingletonRegistryBase {
public:
    // The registered instance while it lives; otherwise, with autoCreate and before the shut-down flag is set,
    // a new scene object named after T carrying a T, placed under the persistent root (logged as a warning).
    // The result, none included, becomes the registered instance. Off the main thread: see the header.
    static T* GetSingleton(bool autoCreate) {
        State& state = Get();
        if (!OnMainThread()) {
            return state.published.load(std::memory_order_acquire);
        }
        if (T* alive = state.instanceT.Get()) {
            return alive;
        }
        T* result = nullptr;
        if (autoCreate && !state.destroySingletonCalled) {
            const std::string name = ShortName(typeT());
            Engine::GameObject* object = Engine::GameObject::Create(name);
            // Adding the component wakes it, and its wake-up registers it.
            object->AddComponent<T>();
            object->transform()->SetParent(AutocreateRoot(), false);
            CustomDebug::LogWarning("Create singleton : " + name);
            result = object->GetComponent<T>();
            if (result == nullptr) {
                CustomDebug::LogError("Auto created object does not have component " + name);
            }
        }
        Store(state, result);
        return result;
    }

    static bool HasFoundInstance() { return Get().instanceT.Get() != nullptr; }

    // Counts a woken component; the first one (while none is counted) becomes the registered instance.
    static void InternalAwake(T* instance) {
        State& state = Get();
        ++state.globalInstanceCount;
        if (state.globalInstanceCount > 1) {
            CustomDebug::LogWarning("More than one awake of SingletonComponent " + ShortName(typeT()));
            return;
        }
        Store(state, instance);
    }

    // Counts a destroyed component (the one given); at zero the shut-down flag is set and the registered
    // instance is forgotten.
    static void InternalDestroy(const T* instance = nullptr) {
        State& state = Get();
        if (instance != nullptr && state.published.load(std::memory_order_relaxed) == instance) {
            // Other threads must not reach a component that is going away, whatever the count says.
            state.published.store(nullptr, std::memory_order_release);
        }
        if (state.globalInstanceCount <= 0) {
            CustomDebug::LogWarning("More than one destroy of SingletonComponent " + ShortName(typeT()));
            return;
        }
        --state.globalInstanceCount;
        if (state.globalInstanceCount == 0) {
            state.destroySingletonCalled = true;
            Store(state, nullptr);
        }
    }

    static const Runtime::TypeInfo& typeT() { return Runtime::TypeOf<T>(); }
    static int globalInstanceCount() { return Get().globalInstanceCount; }
    static bool destroySingletonCalled() { return Get().destroySingletonCalled; }

private:
    struct State {
        Engine::Ref<T> instanceT;
        int globalInstanceCount = 0;
        bool destroySingletonCalled = false;
        // What other threads read: the registered instance while it lives.
        std::atomic<T*> published{nullptr};
    };

    static State& Get() {
        static State state;
        static const bool registered = RegisterReset(&Reset);
        static_cast<void>(registered);
        return state;
    }

    static void Store(State& state, T* instance) {
        state.instanceT = instance;
        state.published.store(instance, std::memory_order_release);
    }

    static void Reset() {
        State& state = Get();
        Store(state, nullptr);
        state.globalInstanceCount = 0;
        state.destroySingletonCalled = false;
    }
};

} // namespace InternalSingleton
