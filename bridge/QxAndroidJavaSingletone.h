#pragma once
// QxAndroidJavaSingletone<T>: the gateway to one class of the in-house Java plug-in. T is the wrapper type
// (QxActivity, ReachabilityAndroid, ...) and serves only as a key: each T has its own class name and class
// handle. The Java class is "com.tarnkit.<name>.<name>", with <name> the name registered by RegisterClassName,
// or T's simple type name (its registered type identity) when none was, or an empty one was.
//
// The handle is made once, on first use, under a once-only guard of T, so two threads whose first calls overlap
// make one handle; a failed attempt (an unknown class) leaves none, and the next use tries again. It is never
// released. Every call runs inside one attached section (ThreadDispatcher::CheckThreadAttach): on the main
// thread directly, on any other thread attached for the call, and a handle made during a call is made inside
// that same section.
//
// Failures are not caught here: a missing class or method, a Java exception or an argument of another kind than
// the method takes comes out of the call as Platform::Java::JavaException, to the wrapper's caller. (Calls made
// on the plug-in's or a worker's thread are caught at that thread's boundary.)
//
// Thread safety: any thread. RegisterClassName belongs before T's first call; a name registered later changes
// nothing of the handle already made.

#include "framework/runtime/ThreadDispatcher.h"
#include "platform/java/JavaValue.h"
#include "platform/java/JavaVm.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

template <class T> class QxAndroidJavaSingletone final {
public:
    using Arguments = std::vector<Platform::Java::JavaValue>;

    QxAndroidJavaSingletone() = delete;

    // The Java class handle of T's plug-in class, made on first use.
    static Platform::Java::JavaClassHandle Instance() {
        return Modules::General::ThreadDispatcher::CheckThreadAttach([] { return HandleInSection(); });
    }

    static void RegisterClassName(std::string name) {
        const std::lock_guard lock(State().mutex);
        State().className = std::move(name);
    }
    // The registered (or, after first use, the filled-in) name; empty before both.
    static std::string ClassName() {
        const std::lock_guard lock(State().mutex);
        return State().className;
    }

    // Calls the static method `methodName` with `args` (an empty list for none).
    static void CallStatic(std::string_view methodName, const Arguments& args) {
        Modules::General::ThreadDispatcher::CheckThreadAttach(
            [&] { Platform::Java::JavaVm::Current().CallStaticVoid(HandleInSection(), methodName, args); });
    }

    // The same with the method's result: bool, std::int32_t or std::optional<std::string> (a Java null is none).
    template <class TReturnType> static TReturnType CallStatic(std::string_view methodName, const Arguments& args) {
        return Modules::General::ThreadDispatcher::CheckThreadAttach([&]() -> TReturnType {
            Platform::Java::JavaVm& vm = Platform::Java::JavaVm::Current();
            if constexpr (std::is_same_v<TReturnType, bool>) {
                return vm.CallStaticBoolean(HandleInSection(), methodName, args);
            } else if constexpr (std::is_same_v<TReturnType, std::int32_t>) {
                return vm.CallStaticInt(HandleInSection(), methodName, args);
            } else {
                static_assert(std::is_same_v<TReturnType, std::optional<std::string>>,
                              "a plug-in method returns bool, std::int32_t or std::optional<std::string>");
                return vm.CallStaticString(HandleInSection(), methodName, args);
            }
        });
    }

private:
    struct Statics {
        std::mutex mutex;
        std::string className;
        std::once_flag once;
        Platform::Java::JavaClassHandle instance;
    };
    static Statics& State() {
        static Statics statics;
        return statics;
    }

    // The handle; made here when missing. Runs inside the caller's attached section.
    static Platform::Java::JavaClassHandle HandleInSection() {
        Statics& state = State();
        std::call_once(state.once, [&state] {
            std::string name;
            {
                const std::lock_guard lock(state.mutex);
                if (state.className.empty()) {
                    state.className = Runtime::TypeOf<T>().Name();
                }
                name = state.className;
            }
            state.instance = Platform::Java::JavaVm::Current().FindClass("com.tarnkit." + name + "." + name);
        });
        return state.instance;
    }
};
