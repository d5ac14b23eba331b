#include "platform/java/JavaValue.h"

namespace Platform::Java {

const char* JavaKindName(const JavaValue& value) noexcept {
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
    default:
        return "java.lang.String";
    }
}

} // namespace Platform::Java
