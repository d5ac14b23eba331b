#pragma once
// CreateService: starts a fluent registration on a container (see ServiceFluentDescriptor.h):
//   CreateService(container)                      untyped, nothing set;
//   CreateService(container, implementationType)  untyped, with the implementation type;
//   CreateService(container, implementationInstance)  untyped, with the instance;
//   CreateService<T>(container)                   typed;
//   CreateService<T>(container, implementationInstance)  typed, with the instance.
//
// Thread safety: as the container's; the descriptor belongs to the calling thread.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/IServiceContainer.h"
#include "runtime/ioc/ServiceFluentDescriptor.h"

#include <memory>
#include <utility>

namespace IocCore {

ServiceFluentDescriptor<> CreateService(IServiceContainer& container);
ServiceFluentDescriptor<> CreateService(IServiceContainer& container, const Runtime::TypeInfo& implementationType);
ServiceFluentDescriptor<> CreateService(IServiceContainer& container,
                                        std::shared_ptr<Runtime::Object> implementationInstance);

template <class T> ServiceFluentDescriptor<T> CreateService(IServiceContainer& container) {
    return ServiceFluentDescriptor<T>(container);
}

template <class T>
ServiceFluentDescriptor<T> CreateService(IServiceContainer& container, std::shared_ptr<T> implementationInstance) {
    ServiceFluentDescriptor<T> descriptor(container);
    descriptor.SetImplementationInstance(std::move(implementationInstance));
    return descriptor;
}

} // namespace IocCore
