#pragma once
// ServiceProviderUtils<Traits>: one container's message builders (ServiceProviderMessages) and its test for the
// collection request types, under the container's own class name.
//
// Thread safety: stateless; any thread.

#include "framework/ioc/core/ServiceCollectionTypes.h"
#include "framework/ioc/core/ServiceProviderMessages.h"
#include "framework/ioc/core/TraitsType.h"
#include "runtime/TypeInfo.h"

namespace IocCore {

template <class Traits> class ServiceProviderUtils : public ServiceProviderMessages {
public:
    ServiceProviderUtils() = delete;

    // A constructed IReadOnlyList<T>, IReadOnlyCollection<T> or IEnumerable<T>.
    static bool IsServiceCollectionType(const Runtime::TypeInfo& type) {
        if (!type.IsConstructedGenericType()) {
            return false;
        }
        const Runtime::TypeInfo& definition = type.GenericTypeDefinition();
        return &definition == &Runtime::GenericDefinitionOf<IReadOnlyList>() ||
               &definition == &Runtime::GenericDefinitionOf<IReadOnlyCollection>() ||
               &definition == &Runtime::GenericDefinitionOf<IEnumerable>();
    }
};

BRINDLE_IOC_TRAITS_TYPE(ServiceProviderUtils, BrindleTraits::ContainerNamespace, BrindleTraits::UtilitiesName,
                        Abstract);

} // namespace IocCore
