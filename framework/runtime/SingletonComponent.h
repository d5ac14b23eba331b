#pragma once
// SingletonComponent<T>: the base of single-instance scene components (the scheduler, the debug overlay, the
// game's root component, ...). T is the deriving component type:
//
//     class Scheduler final : public SingletonComponent<Scheduler> { ... };
//
// Instance finds the live registered component or makes one on demand: a scene object named after T's short
// name, placed under the persistent root "AutoSingletons" so that it survives scene loads. InstanceIfExist never
// makes one. Both answer none (nullptr) once the last component of T was destroyed, for the rest of the process:
// callers check. The bookkeeping is InternalSingleton::SingletonRegistry<T> (SingletonRegistry.h).
//
// A second component of T logs a warning and is not registered; the first stays the instance. A deriving class
// that overrides Awake or OnDestroy calls the base's, which registers and unregisters the component; one whose
// IsSingletonObject answers false takes no part in the bookkeeping.
//
// Thread: the main thread (see SingletonRegistry.h for what other threads get from Instance).

#include "engine/core/Behaviour.h"
#include "framework/runtime/ISingletonComponent.h"
#include "framework/runtime/SingletonRegistry.h"

template <class T> class SingletonComponent : public Engine::Behaviour, public ISingletonComponent {
public:
    using Registry = InternalSingleton::SingletonRegistry<T>;

    static T* Instance() { return Registry::GetSingleton(true); }
    static T* InstanceIfExist() { return Registry::GetSingleton(false); }
    static bool HasFoundInstance() { return Registry::HasFoundInstance(); }

    bool IsSingletonObject() const override { return true; }

protected:
    SingletonComponent() = default;

    void Awake() override {
        if (IsSingletonObject()) {
            Registry::InternalAwake(dynamic_cast<T*>(this));
        }
    }

    void OnDestroy() override {
        if (IsSingletonObject()) {
            Registry::InternalDestroy(dynamic_cast<T*>(this));
        }
    }
};
