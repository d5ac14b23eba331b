#pragma once
// Assertions::Assert: checks that throw an AssertionException (AssertionException.h) when they fail, with the
// caller's message when it is not empty and otherwise with the check's own text.
//
// Thread: any thread.

#include "framework/runtime/AssertionException.h"
#include "framework/runtime/CustomDebug.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Assertions {

class Assert {
public:
    static void IsTrue(bool condition, std::string_view message = {});

    // `obj` is anything that can be unset: a pointer, a smart pointer, an optional, an engine handle. The text of
    // a set object is that of the object it refers to.
    template <class T> static void IsNull(const T& obj, std::string_view message = {}) {
        if (IsSet(obj)) {
            FailIsNull(message, ObjectText(obj));
        }
    }
    template <class T> static void IsNotNull(const T& obj, std::string_view message = {}) {
        if (!IsSet(obj)) {
            FailIsNotNull(message);
        }
    }

    static void AreEquals(std::int32_t actual, std::int32_t expected, std::string_view message = {});

    // Always throws.
    [[noreturn]] static void Throw(std::string_view message = {});

private:
    template <class T> static bool IsSet(const T& obj) {
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
            return false;
        } else {
            return static_cast<bool>(obj);
        }
    }
    template <class T> static std::string ObjectText(const T& obj) {
        if constexpr (requires { CustomDebug::Text(*obj); }) {
            return CustomDebug::Text(*obj);
        } else {
            return CustomDebug::Text(obj);
        }
    }

    [[noreturn]] static void FailIsNull(std::string_view message, const std::string& objectText);
    [[noreturn]] static void FailIsNotNull(std::string_view message);
};

} // namespace Assertions
