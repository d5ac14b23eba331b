#pragma once
// JavaValue: a value crossing between the simulated Java side and C++ (an argument or the result of a call):
// null, a boolean, an int, a long, a double or a string. JavaValueAs<T> reads one as the C++ type of a Java
// parameter, failing with InvalidCastError for a value of another kind (a null string reads as an empty one).
//
// Thread safety: a plain value.

#include "runtime/Errors.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

namespace Platform::Java {

using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string>;

// The Java name of the kind of `value` ("null", "boolean", "int", "long", "double", "java.lang.String").
const char* JavaKindName(const JavaValue& value) noexcept;

template <class T> T JavaValueAs(const JavaValue& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (std::holds_alternative<std::monostate>(value)) {
            return {};
        }
    }
    if (const T* held = std::get_if<T>(&value)) {
        return *held;
    }
    throw Runtime::InvalidCastError(std::string("A Java value of kind '") + JavaKindName(value) +
                                    "' cannot be read as the parameter's kind.");
}

} // namespace Platform::Java
