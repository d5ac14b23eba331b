#pragma once
// EventTypeKey: the type an event is published as, in the form the subscriber descriptors match against.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <type_traits>

namespace IocCore {

struct EventTypeKey {
    // The identity of the C++ type named at publication.
    const Runtime::TypeInfo* type = nullptr;
    // Whether that type derives from Runtime::Object. Only such events reach subscribers of their base classes
    // and interfaces, because only they can be converted to a base known at run time.
    bool isObject = false;

    template <class T> static EventTypeKey Of() {
        return {&Runtime::TypeOf<T>(), std::is_base_of_v<Runtime::Object, T>};
    }
};

} // namespace IocCore
