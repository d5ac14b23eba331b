#pragma once
// ServiceFluentDescriptor<>: the fluent registration over type identities and plain objects; when no
// implementation type is set and an instance is, the instance's run-time type becomes it on Apply.
// ServiceFluentDescriptor<T>: the typed one; its implementation type is T unless set otherwise, also when
// its instance is of a class derived from T.
//
// Thread safety: belongs to the thread that builds it. The container must outlive it.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/ConstructorTable.h"
#include "runtime/ioc/FluentDescriptorBase.h"
#include "runtime/ioc/IServiceContainer.h"
#include "runtime/ioc/IServiceFluentDescriptor.h"
#include "runtime/ioc/ServiceBinding.h"
#include "runtime/ioc/ServiceFactory.h"
#include "runtime/ioc/ServiceLifetime.h"

#include <memory>
#include <utility>

namespace IocCore {

template <class T = void>
class ServiceFluentDescriptor final : public FluentDescriptorBase, public IServiceFluentDescriptor<T> {
    static_assert(std::is_base_of_v<Runtime::Object, T>, "a service implementation must derive from Runtime::Object");

public:
    using Fluent = IServiceFluentDescriptor<T>;
    using IFluentGeneral<Fluent>::BindTo;

    explicit ServiceFluentDescriptor(IServiceContainer& container) : FluentDescriptorBase(container) {
        ConstructorTable::Register<T>();
    }

    Fluent& SetLifetime(ServiceLifetime lifetime) override {
        this->SetLifetimeField(lifetime);
        return *this;
    }
    Fluent& BindTo(const Runtime::TypeInfo& abstractionType,
                   ServiceBindingOptions bindingOptions = ServiceBindingOptions::Default) override {
        this->AddAbstraction(abstractionType, bindingOptions);
        return *this;
    }
    void Apply() override { this->ApplyToContainer(); }
    Fluent& SetImplementationInstance(std::shared_ptr<T> implementationInstance) override {
        this->SetImplementationInstanceField(std::move(implementationInstance));
        return *this;
    }
    Fluent& SetImplementationFactory(TypedFactory<T> implementationFactory) override {
        this->SetImplementationFactoryField(ServiceFactory(std::move(implementationFactory)));
        return *this;
    }

private:
    void Build() override {
        if (this->ImplementationType() == nullptr) {
            this->SetImplementationTypeField(&Runtime::TypeOf<T>());
        }
    }
};

template <>
class ServiceFluentDescriptor<void> final : public FluentDescriptorBase, public IServiceFluentDescriptor<void> {
public:
    using Fluent = IServiceFluentDescriptor<void>;
    using IFluentGeneral<Fluent>::BindTo;
    using IFluentImplementationType<Fluent>::SetImplementationType;

    explicit ServiceFluentDescriptor(IServiceContainer& container) : FluentDescriptorBase(container) {}

    Fluent& SetLifetime(ServiceLifetime lifetime) override;
    Fluent& BindTo(const Runtime::TypeInfo& abstractionType,
                   ServiceBindingOptions bindingOptions = ServiceBindingOptions::Default) override;
    void Apply() override;
    Fluent& SetImplementationType(const Runtime::TypeInfo& implementationType) override;
    Fluent& SetImplementationInstance(std::shared_ptr<Runtime::Object> implementationInstance) override;
    Fluent& SetImplementationFactory(TypedFactory<Runtime::Object> implementationFactory) override;

private:
    void Build() override;
};

} // namespace IocCore
