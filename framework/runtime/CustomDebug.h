#pragma once
// CustomDebug: the log front end of the whole game. Every subsystem writes its log lines through it; it hands
// them to the engine's log (Engine::Debug) in development builds and writes nothing in release builds, where
// Engine::Debug::isDebugBuild() is false. The flag is read at every call, so an application that changes it
// at start-up is obeyed from then on.
//
// A message is any value and is written as its text: strings as they are, numbers in the invariant form,
// objects through their ToString, errors as "Kind: text". The Format forms fill the placeholders {0}, {1} ...
// of the format with the arguments (Runtime::Format); like the engine's formatted log they let a malformed
// format's Runtime::FormatError out to the caller, but only in development builds, where the line is built.
//
// Thread: any thread. A context object (the engine object the line belongs to) is read on the calling thread,
// so only the main thread passes one.

#include "engine/core/Debug.h"
#include "runtime/Errors.h"
#include "runtime/StringFormat.h"

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {
class Object;
}

class CustomDebug {
public:
    // The name of the build symbol that development builds define.
    static constexpr std::string_view DEFINE_DEBUG = "DEBUG_TARGET";

    // The engine's development-build flag: whether anything is written.
    static bool Enable() noexcept { return Engine::Debug::isDebugBuild(); }

    template <class T> static void Log(const T& message, const Engine::Object* context = nullptr) {
        if (Enable()) {
            Engine::Debug::Log(Text(message), context);
        }
    }
    template <class T> static void LogWarning(const T& message, const Engine::Object* context = nullptr) {
        if (Enable()) {
            Engine::Debug::LogWarning(Text(message), context);
        }
    }
    template <class T> static void LogError(const T& message, const Engine::Object* context = nullptr) {
        if (Enable()) {
            Engine::Debug::LogError(Text(message), context);
        }
    }

    template <class... Args> static void LogFormat(std::string_view format, const Args&... args) {
        if (Enable()) {
            Engine::Debug::Log(Runtime::Format(format, args...));
        }
    }
    template <class... Args> static void LogWarningFormat(std::string_view format, const Args&... args) {
        if (Enable()) {
            Engine::Debug::LogWarning(Runtime::Format(format, args...));
        }
    }
    template <class... Args> static void LogErrorFormat(std::string_view format, const Args&... args) {
        if (Enable()) {
            Engine::Debug::LogError(Runtime::Format(format, args...));
        }
    }

    // The text a message is written as.
    template <class T> static std::string Text(const T& message) {
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
            return {};
        } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const char*>) {
            return message == nullptr ? std::string() : std::string(message);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(message));
        } else if constexpr (std::is_base_of_v<std::exception, T>) {
            return Runtime::DescribeError(message);
        } else {
            return Runtime::Format("{0}", message);
        }
    }
};
