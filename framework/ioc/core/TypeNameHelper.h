#pragma once
// TypeNameHelper<Traits>: the display names of types, as one container's helper class (its own name carries
// the container's namespace, "Foundation.TypeNameHelper" in the game). The algorithm is TypeNameFormatter's.
//
// Thread safety: stateless; any thread.

#include "framework/ioc/core/TraitsType.h"
#include "framework/ioc/core/TypeNameFormatter.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <optional>
#include <string>

namespace IocCore {

template <class Traits> class TypeNameHelper {
public:
    TypeNameHelper() = delete;

    static std::string GetTypeDisplayName(const Runtime::TypeInfo& type, bool fullName = true,
                                          bool includeGenericParameterNames = false) {
        return TypeNameFormatter::GetTypeDisplayName(type, fullName, includeGenericParameterNames);
    }

    template <class T>
    static std::string GetTypeDisplayName(bool fullName = true, bool includeGenericParameterNames = false) {
        return TypeNameFormatter::GetTypeDisplayName(Runtime::TypeOf<T>(), fullName, includeGenericParameterNames);
    }

    // The display name of the item's run-time type, without generic parameter names; none for no item.
    static std::optional<std::string> GetTypeDisplayName(const Runtime::Object* item, bool fullName = true) {
        if (item == nullptr) {
            return std::nullopt;
        }
        return TypeNameFormatter::GetTypeDisplayName(item->GetType(), fullName, false);
    }
};

BRINDLE_IOC_TRAITS_TYPE(TypeNameHelper, BrindleTraits::HelperNamespace, "TypeNameHelper", Abstract);

} // namespace IocCore
