/*
 * Names a value's kind for error texts and decides what counts as null, treating an empty proxy
 * pointer like the null alternative.
 */
#include "platform/java/JavaValue.h"

namespace Platform::Java {

const char* JavaKindName(const JavaValue& value) noexcept {
    // The cases are positions in the JavaValue variant, so reordering its alternatives means
    // renumbering them here.
    switch (value.index()) {
    case 0:
        return "null";
    case 1:
        return "boolean";
    case 2:
        return "int";
    case 3:
        return "long";
    case 4:
        return "double";
    case 5:
        return "java.lang.String";
    case 6:
        return "java.lang.String[]";
    case 7:
        return "int[]";
    default:
        return IsJavaNull(value) ? "null" : "proxy";
    }
}

bool IsJavaNull(const JavaValue& value) noexcept {
    if (std::holds_alternative<std::monostate>(value)) {
        return true;
    }
    // Other kinds give no pointer here, so an empty string or array is not null.
    const JavaProxyRef* proxy = std::get_if<JavaProxyRef>(&value);
    return proxy != nullptr && *proxy == nullptr;
}

namespace Detail {

void ThrowJavaCast(const JavaValue& value) {
    throw Runtime::InvalidCastError(std::string("A Java value of kind '") + JavaKindName(value) +
                                    "' cannot be read as the parameter's kind.");
}

} // namespace Detail

} // namespace Platform::Java
