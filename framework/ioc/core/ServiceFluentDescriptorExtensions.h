#pragma once
// CreateService: starts a fluent registration on a container (see ServiceFluentDescriptor.h):
//   CreateService(container)                      untyped, nothing set;
//   CreateService(container, implementationType)  untyped, with the implementation type;
//   CreateService(container, implementationInstance)  untyped, with the instance;
//   CreateService<T>(container)                   typed;
//   CreateService<T>(container, implementationInstance)  typed, with the instance.
//
// Thread safety: as the container's; the descriptor belongs to the calling thread.

#include "framework/ioc/core/IServiceContainer.h"
#include "framework/ioc/core/ServiceFluentDescriptor.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <utility>

namespace IocCore {

template <class Traits> ServiceFluentDescriptor<Traits> CreateService(IServiceContainer<Traits>& container) {
    return ServiceFluentDescriptor<Traits>(container);
}

template <class Traits>
ServiceFluentDescriptor<Traits> CreateService(IServiceContainer<Traits>& container,
                                              const Runtime::TypeInfo& implementationType) {
    ServiceFluentDescriptor<Traits> descriptor(container);
    descriptor.SetImplementationType(implementationType);
    return descriptor;
}

template <class Traits>
ServiceFluentDescriptor<Traits> CreateService(IServiceContainer<Traits>& container,
                                              std::shared_ptr<Runtime::Object> implementationInstance) {
    ServiceFluentDescriptor<Traits> descriptor(container);
    descriptor.SetImplementationInstance(std::move(implementationInstance));
    return descriptor;
}

template <class T, class Traits>
ServiceFluentDescriptor<Traits, T> CreateService(IServiceContainer<Traits>& container) {
    return ServiceFluentDescriptor<Traits, T>(container);
}

template <class T, class Traits>
ServiceFluentDescriptor<Traits, T> CreateService(IServiceContainer<Traits>& container,
                                                 std::shared_ptr<T> implementationInstance) {
    ServiceFluentDescriptor<Traits, T> descriptor(container);
    descriptor.SetImplementationInstance(std::move(implementationInstance));
    return descriptor;
}

} // namespace IocCore
