/*
 * Checks a call's argument count once, on construction, then hands out single arguments by
 * position and type. The typed readers share Read, which demands the exact kind held and throws a
 * JavaException otherwise. Null is accepted for strings, arrays and proxies, and refused for
 * booleans and numbers.
 */
#include "platform/java/JavaArguments.h"

#include "platform/java/JavaException.h"

#include <variant>

namespace Platform::Java {

// Keeps views of the names and a reference to the list, copying none of them, so all three must
// outlive this object.
JavaArguments::JavaArguments(std::string_view className, std::string_view method,
                             const std::vector<JavaValue>& arguments, std::size_t expected)
    : className_(className), method_(method), arguments_(arguments) {
    if (arguments.size() != expected) {
        throw JavaException(JavaException::NoSuchMethod, std::string(className) + "." + std::string(method) +
                                                             " takes " + std::to_string(expected) + " arguments, not " +
                                                             std::to_string(arguments.size()));
    }
}

template <class T> T JavaArguments::Read(std::size_t index, bool nullable) const {
    // at() throws std::out_of_range for an index past the list; this is a mistake in the reading
    // method, not in the call.
    const JavaValue& value = arguments_.at(index);
    // Matches the held type exactly, without widening: Long on a value held as a 32-bit int
    // throws, though the number would fit.
    if (const T* held = std::get_if<T>(&value)) {
        return *held;
    }
    if (nullable && IsJavaNull(value)) {
        return T{};
    }
    // Positions in the message count from 1, so index 0 is reported as argument 1.
    throw JavaException(JavaException::IllegalArgument, std::string(className_) + "." + std::string(method_) +
                                                            ": argument " + std::to_string(index + 1) + " cannot be " +
                                                            JavaKindName(value));
}

// Null is tested first and becomes nullopt, which keeps it distinct from an empty string; the two
// array readers do the same.
std::optional<std::string> JavaArguments::String(std::size_t index) const {
    if (IsJavaNull(arguments_.at(index))) {
        return std::nullopt;
    }
    return Read<std::string>(index, false);
}

bool JavaArguments::Boolean(std::size_t index) const {
    return Read<bool>(index, false);
}

std::int32_t JavaArguments::Int(std::size_t index) const {
    return Read<std::int32_t>(index, false);
}

std::int64_t JavaArguments::Long(std::size_t index) const {
    return Read<std::int64_t>(index, false);
}

std::optional<JavaStringArray> JavaArguments::StringArray(std::size_t index) const {
    if (IsJavaNull(arguments_.at(index))) {
        return std::nullopt;
    }
    return Read<JavaStringArray>(index, false);
}

std::optional<JavaIntArray> JavaArguments::IntArray(std::size_t index) const {
    if (IsJavaNull(arguments_.at(index))) {
        return std::nullopt;
    }
    return Read<JavaIntArray>(index, false);
}

JavaProxyRef JavaArguments::Proxy(std::size_t index) const {
    // No optional is needed here: null comes back as a value-initialised JavaProxyRef.
    return Read<JavaProxyRef>(index, true);
}

} // namespace Platform::Java
