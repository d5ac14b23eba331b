/*
 * Looks services up by run-time type and turns a null answer into an exception where the caller
 * requires a service. Both required forms make one lookup, test the pointer and leave through the
 * same throw helper, so the error text has one source. Errors thrown by the provider itself pass
 * through unchanged.
 */
#include "runtime/ioc/ServiceProviderExtension.h"

#include "runtime/Errors.h"
#include "runtime/ioc/ServiceProviderMessages.h"

namespace IocCore {

void Detail::ThrowMissingService(const Runtime::TypeInfo& type) {
    throw Runtime::InvalidOperationError(ServiceProviderMessages::MissingServiceExceptionMessage(type));
}

std::shared_ptr<Runtime::Object> GetRequiredService(IServiceProvider& provider, const Runtime::TypeInfo& serviceType) {
    std::shared_ptr<Runtime::Object> service = provider.GetService(serviceType);
    if (service == nullptr) {
        Detail::ThrowMissingService(serviceType);
    }
    return service;
}

std::shared_ptr<Runtime::Object> GetServices(IServiceProvider& provider, const Runtime::TypeInfo& elementType) {
    return provider.GetService(Runtime::GenericDefinitionOf<IReadOnlyList>().MakeGenericType({&elementType}));
}

std::shared_ptr<Runtime::Object> GetRequiredServices(IServiceProvider& provider, const Runtime::TypeInfo& elementType) {
    std::shared_ptr<Runtime::Object> services = GetServices(provider, elementType);
    // Only a null pointer counts as missing; a collection object with no elements would be
    // returned as it is.
    if (services == nullptr) {
        Detail::ThrowMissingService(elementType);
    }
    return services;
}

} // namespace IocCore
