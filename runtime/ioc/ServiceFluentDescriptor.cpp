/*
 * Collects an untyped registration step by step: each setter passes its value to a field of
 * FluentDescriptorBase and returns the descriptor, so calls can be chained. Apply ends the chain
 * by handing the collected state to the container. Type identities are kept by address, so a
 * TypeInfo passed in must outlive the descriptor.
 */
#include "runtime/ioc/ServiceFluentDescriptor.h"

namespace IocCore {

ServiceFluentDescriptor<void>::Fluent& ServiceFluentDescriptor<void>::SetLifetime(ServiceLifetime lifetime) {
    SetLifetimeField(lifetime);
    return *this;
}

ServiceFluentDescriptor<void>::Fluent& ServiceFluentDescriptor<void>::BindTo(const Runtime::TypeInfo& abstractionType,
                                                                             ServiceBindingOptions bindingOptions) {
    AddAbstraction(abstractionType, bindingOptions);
    return *this;
}

void ServiceFluentDescriptor<void>::Apply() {
    ApplyToContainer();
}

ServiceFluentDescriptor<void>::Fluent&
ServiceFluentDescriptor<void>::SetImplementationType(const Runtime::TypeInfo& implementationType) {
    SetImplementationTypeField(&implementationType);
    return *this;
}

ServiceFluentDescriptor<void>::Fluent&
ServiceFluentDescriptor<void>::SetImplementationInstance(std::shared_ptr<Runtime::Object> implementationInstance) {
    SetImplementationInstanceField(std::move(implementationInstance));
    return *this;
}

ServiceFluentDescriptor<void>::Fluent&
ServiceFluentDescriptor<void>::SetImplementationFactory(TypedFactory<Runtime::Object> implementationFactory) {
    SetImplementationFactoryField(ServiceFactory(std::move(implementationFactory)));
    return *this;
}

void ServiceFluentDescriptor<void>::Build() {
    // An explicit type wins over the instance's own. With neither a type nor an instance, for
    // example with only a factory, the type stays null, and ServiceProviderEngine::AddService
    // refuses such a descriptor.
    if (ImplementationType() == nullptr && ImplementationInstance() != nullptr) {
        SetImplementationTypeField(&ImplementationInstance()->GetType());
    }
}

} // namespace IocCore
