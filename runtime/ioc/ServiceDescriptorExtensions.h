#pragma once
// The one-call registrations: one implementation, one abstraction, one lifetime. Each adds a
// ServiceDescriptor<TImplementation> with the single binding (TAbstraction, bindingOptions) to the container,
// so the implementation type is TImplementation in every form and can be added once per container:
//   AddSingletonService<TImplementation, TAbstraction>(container[, bindingOptions])      built by constructor;
//   AddSingletonService<...>(container, implementationInstance[, bindingOptions])          a ready instance;
//   AddSingletonService<...>(container, implementationFactory[, bindingOptions])           a factory;
//   AddScopedService / AddTransientService<...>(container[, implementationFactory][, bindingOptions]).
// Every refusal of AddService comes out of them.
//
// They take the core's IServiceContainer, so they serve every container built on the core.
//
// Thread safety: as the container's.

#include "runtime/TypeInfo.h"
#include "runtime/ioc/IServiceContainer.h"
#include "runtime/ioc/ServiceBinding.h"
#include "runtime/ioc/ServiceDescriptor.h"
#include "runtime/ioc/ServiceFactory.h"
#include "runtime/ioc/ServiceLifetime.h"

#include <memory>
#include <utility>
#include <vector>

namespace IocCore {

namespace Detail {
template <class TAbstraction> std::vector<ServiceBinding> OneBinding(ServiceBindingOptions options) {
    return {ServiceBinding{&Runtime::TypeOf<TAbstraction>(), options}};
}
} // namespace Detail

template <class TImplementation, class TAbstraction>
void AddSingletonService(IServiceContainer& container,
                         ServiceBindingOptions bindingOptions = ServiceBindingOptions::Default) {
    container.AddService(ServiceDescriptor<TImplementation>(ServiceLifetime::Singleton,
                                                            Detail::OneBinding<TAbstraction>(bindingOptions)));
}

template <class TImplementation, class TAbstraction>
void AddSingletonService(IServiceContainer& container, std::shared_ptr<TImplementation> implementationInstance,
                         ServiceBindingOptions bindingOptions = ServiceBindingOptions::Default) {
    container.AddService(ServiceDescriptor<TImplementation>(std::move(implementationInstance),
                                                            Detail::OneBinding<TAbstraction>(bindingOptions)));
}

template <class TImplementation, class TAbstraction>
void AddSingletonService(IServiceContainer& container, TypedFactory<TImplementation> implementationFactory,
                         ServiceBindingOptions bindingOptions = ServiceBindingOptions::Default) {
    container.AddService(ServiceDescriptor<TImplementation>(ServiceLifetime::Singleton,
                                                            Detail::OneBinding<TAbstraction>(bindingOptions),
                                                            std::move(implementationFactory)));
}

template <class TImplementation, class TAbstraction>
void AddScopedService(IServiceContainer& container,
                      ServiceBindingOptions bindingOptions = ServiceBindingOptions::Default) {
    container.AddService(
        ServiceDescriptor<TImplementation>(ServiceLifetime::Scoped, Detail::OneBinding<TAbstraction>(bindingOptions)));
}

template <class TImplementation, class TAbstraction>
void AddScopedService(IServiceContainer& container, TypedFactory<TImplementation> implementationFactory,
                      ServiceBindingOptions bindingOptions = ServiceBindingOptions::Default) {
    container.AddService(ServiceDescriptor<TImplementation>(
        ServiceLifetime::Scoped, Detail::OneBinding<TAbstraction>(bindingOptions), std::move(implementationFactory)));
}

template <class TImplementation, class TAbstraction>
void AddTransientService(IServiceContainer& container,
                         ServiceBindingOptions bindingOptions = ServiceBindingOptions::Default) {
    container.AddService(ServiceDescriptor<TImplementation>(ServiceLifetime::Transient,
                                                            Detail::OneBinding<TAbstraction>(bindingOptions)));
}

template <class TImplementation, class TAbstraction>
void AddTransientService(IServiceContainer& container, TypedFactory<TImplementation> implementationFactory,
                         ServiceBindingOptions bindingOptions = ServiceBindingOptions::Default) {
    container.AddService(ServiceDescriptor<TImplementation>(ServiceLifetime::Transient,
                                                            Detail::OneBinding<TAbstraction>(bindingOptions),
                                                            std::move(implementationFactory)));
}

} // namespace IocCore
