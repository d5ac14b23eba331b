/*
 * Names an object through virtual GetType(), so the most derived override decides.
 */
#include "runtime/Object.h"

namespace Runtime {

std::string Object::ToString() const {
    return GetType().FullName();
}

} // namespace Runtime
