#pragma once
// Typed lookups on any IServiceProvider (a container, a scope, a factory's argument):
//   GetService<T>           the service bound to T when it is a T, else none;
//   GetRequiredService<T>   the same, or InvalidOperationError "There is no service of type '{0}'." naming T;
//   GetRequiredService(provider, type)  the provider's answer unchecked, or that error naming the type;
//   GetServices<T> / GetServices(provider, element)  the array of every service bound to the element type (the
//                           answer to IReadOnlyList<T>), or none when nothing is bound;
//   GetRequiredServices...  the same, or the missing-service error naming the element type.
//
// Thread safety: as the provider's.

#include "runtime/Errors.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/IServiceProvider.h"
#include "runtime/ioc/ServiceCollectionTypes.h"
#include "runtime/ioc/ServiceProviderMessages.h"

#include <memory>

namespace IocCore {

template <class T> std::shared_ptr<T> GetService(IServiceProvider& provider) {
    return std::dynamic_pointer_cast<T>(provider.GetService(Runtime::TypeOf<T>()));
}

namespace Detail {
// InvalidOperationError with the missing-service message naming `type`.
[[noreturn]] inline void ThrowMissingService(const Runtime::TypeInfo& type) {
    throw Runtime::InvalidOperationError(ServiceProviderMessages::MissingServiceExceptionMessage(type));
}
} // namespace Detail

template <class T> std::shared_ptr<T> GetRequiredService(IServiceProvider& provider) {
    std::shared_ptr<T> service = GetService<T>(provider);
    if (service == nullptr) {
        Detail::ThrowMissingService(Runtime::TypeOf<T>());
    }
    return service;
}

inline std::shared_ptr<Runtime::Object> GetRequiredService(IServiceProvider& provider,
                                                           const Runtime::TypeInfo& serviceType) {
    std::shared_ptr<Runtime::Object> service = provider.GetService(serviceType);
    if (service == nullptr) {
        Detail::ThrowMissingService(serviceType);
    }
    return service;
}

template <class T> std::shared_ptr<IReadOnlyList<T>> GetServices(IServiceProvider& provider) {
    return std::dynamic_pointer_cast<IReadOnlyList<T>>(provider.GetService(Runtime::TypeOf<IReadOnlyList<T>>()));
}

inline std::shared_ptr<Runtime::Object> GetServices(IServiceProvider& provider, const Runtime::TypeInfo& elementType) {
    return provider.GetService(Runtime::GenericDefinitionOf<IReadOnlyList>().MakeGenericType({&elementType}));
}

template <class T> std::shared_ptr<IReadOnlyList<T>> GetRequiredServices(IServiceProvider& provider) {
    std::shared_ptr<IReadOnlyList<T>> services = GetServices<T>(provider);
    if (services == nullptr) {
        Detail::ThrowMissingService(Runtime::TypeOf<T>());
    }
    return services;
}

inline std::shared_ptr<Runtime::Object> GetRequiredServices(IServiceProvider& provider,
                                                            const Runtime::TypeInfo& elementType) {
    std::shared_ptr<Runtime::Object> services = GetServices(provider, elementType);
    if (services == nullptr) {
        Detail::ThrowMissingService(elementType);
    }
    return services;
}

} // namespace IocCore
