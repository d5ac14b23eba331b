#pragma once
// FluentDescriptorBase: what every fluent registration collects before it adds itself to its
// container: the container, the bindings in BindTo order, the lifetime (Singleton until set), and the
// implementation type, instance and factory (none until set). It is the descriptor the container reads on
// Apply; Bindings() hands out a new array on every read.
//
// Thread safety: belongs to the thread that builds it. The container must outlive it.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/IServiceContainer.h"
#include "runtime/ioc/IServiceDescriptor.h"
#include "runtime/ioc/ServiceBinding.h"
#include "runtime/ioc/ServiceFactory.h"
#include "runtime/ioc/ServiceLifetime.h"

#include <memory>
#include <utility>
#include <vector>

namespace IocCore {

class FluentDescriptorBase : public IServiceDescriptor {
public:
    ServiceLifetime Lifetime() const override { return lifetime_; }
    const Runtime::TypeInfo* ImplementationType() const override { return implementationType_; }
    std::vector<ServiceBinding> Bindings() const override { return abstractions_; }
    std::shared_ptr<Runtime::Object> ImplementationInstance() const override { return implementationInstance_; }
    ServiceFactory ImplementationFactory() const override { return implementationFactory_; }

protected:
    explicit FluentDescriptorBase(IServiceContainer& container) : container_(&container) {}

    // Completes the registration just before it is added (the implementation type, when it was not set).
    virtual void Build() = 0;

    // Build, then AddService with this descriptor.
    void ApplyToContainer() {
        Build();
        container_->AddService(*this);
    }

    void SetLifetimeField(ServiceLifetime lifetime) { lifetime_ = lifetime; }
    void AddAbstraction(const Runtime::TypeInfo& type, ServiceBindingOptions options) {
        abstractions_.push_back(ServiceBinding{&type, options});
    }
    void SetImplementationTypeField(const Runtime::TypeInfo* type) { implementationType_ = type; }
    void SetImplementationInstanceField(std::shared_ptr<Runtime::Object> instance) {
        implementationInstance_ = std::move(instance);
    }
    void SetImplementationFactoryField(ServiceFactory factory) { implementationFactory_ = std::move(factory); }

private:
    IServiceContainer* container_;
    std::vector<ServiceBinding> abstractions_;
    ServiceLifetime lifetime_ = ServiceLifetime::Singleton;
    const Runtime::TypeInfo* implementationType_ = nullptr;
    std::shared_ptr<Runtime::Object> implementationInstance_;
    ServiceFactory implementationFactory_;
};

} // namespace IocCore
