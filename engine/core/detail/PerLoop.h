#pragma once
// PerLoop<T>: one T for the running Loop, made on first use, owned by the frame hooks it registers on that loop
// and so ended with it. The tween manager and the animator system are such services: a later loop, even one
// made at the same address, gets a new one, because T's destructor calls Forget.
//
// An engine internal, shared by the tween, animation and UI systems. Thread: the main thread only.

#include "engine/core/Loop.h"
#include "runtime/Errors.h"

#include <memory>
#include <string>

namespace Engine::Detail {

template <class T> class PerLoop {
public:
    PerLoop() = delete;

    // The instance of the running loop. On first use makes one and calls hook(loop, instance), which registers
    // the loop's hooks that own it. Without a loop, Runtime::InvalidOperationError with the given message.
    template <class Hook> static T& Current(const char* noLoopMessage, const Hook& hook) {
        Loop* loop = Loop::Current();
        if (loop == nullptr) {
            throw Runtime::InvalidOperationError(noLoopMessage);
        }
        Registration& registration = TheRegistration();
        if (registration.instance != nullptr && registration.loop == loop) {
            return *registration.instance;
        }
        auto made = std::make_shared<T>();
        hook(*loop, made);
        registration.loop = loop;
        registration.instance = made.get();
        return *made;
    }

    // The instance of the running loop if it has one.
    static T* TryCurrent() noexcept {
        const Registration& registration = TheRegistration();
        const Loop* loop = Loop::Current();
        return loop != nullptr && registration.loop == loop ? registration.instance : nullptr;
    }

    // Called by T's destructor.
    static void Forget(const T* instance) noexcept {
        Registration& registration = TheRegistration();
        if (registration.instance == instance) {
            registration = Registration();
        }
    }

private:
    struct Registration {
        const Loop* loop = nullptr;
        T* instance = nullptr;
    };

    static Registration& TheRegistration() noexcept {
        static Registration registration;
        return registration;
    }
};

} // namespace Engine::Detail
