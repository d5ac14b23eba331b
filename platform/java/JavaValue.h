#pragma once
// JavaValue: a value crossing between the simulated Java side and C++ (an argument or the result of a call):
// null, a boolean, an int, a long, a double, a string, a string array (whose slots may be null), an int array,
// or an interface proxy (JavaProxy.h). A Java null of any reference kind (a string, an array, a proxy) is the
// null alternative.
//
// JavaValueAs<T> reads one as the C++ type of a Java parameter, failing with InvalidCastError for a value of
// another kind. A null reads as an empty string, an empty array or a null proxy pointer; std::optional<T> keeps
// it apart (none for null), and is how a nullable string is read.
//
// Thread safety: a plain value; a proxy it holds is shared.

#include "runtime/Errors.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace Platform::Java {

class JavaProxy;

// A Java String[]: each slot holds a string or null.
using JavaStringArray = std::vector<std::optional<std::string>>;
// A Java int[].
using JavaIntArray = std::vector<std::int32_t>;
// A Java interface proxy (never null inside a JavaValue: a null proxy is the null alternative).
using JavaProxyRef = std::shared_ptr<JavaProxy>;

using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string, JavaStringArray,
                               JavaIntArray, JavaProxyRef>;

// The Java name of the kind of `value` ("null", "boolean", "int", "long", "double", "java.lang.String",
// "java.lang.String[]", "int[]", "proxy").
const char* JavaKindName(const JavaValue& value) noexcept;

// Whether `value` is null (a null proxy pointer counts as null too).
bool IsJavaNull(const JavaValue& value) noexcept;

namespace Detail {
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
[[noreturn]] void ThrowJavaCast(const JavaValue& value);
} // namespace Detail

template <class T> T JavaValueAs(const JavaValue& value) {
    if constexpr (Detail::IsOptional<T>::value) {
        if (IsJavaNull(value)) {
            return std::nullopt;
        }
        return JavaValueAs<typename T::value_type>(value);
    } else {
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, JavaStringArray> ||
                      std::is_same_v<T, JavaIntArray> || std::is_same_v<T, JavaProxyRef>) {
            if (std::holds_alternative<std::monostate>(value)) {
                return T{};
            }
        }
        if (const T* held = std::get_if<T>(&value)) {
            return *held;
        }
        Detail::ThrowJavaCast(value);
    }
}

// A Java value for a nullable string: null for none.
inline JavaValue JavaString(const std::optional<std::string>& text) {
    return text.has_value() ? JavaValue(*text) : JavaValue();
}

} // namespace Platform::Java
