#pragma once
// ServiceDescriptor<>: a registration written by hand over type identities; ServiceDescriptor<TImplementation>:
// the same with a typed instance or factory, whose implementation type is always TImplementation (also when its
// instance is of a class derived from it).
//
// (C++ cannot have a class and a class template of one name, so the plain record is ServiceDescriptor<>.)
//
// Thread safety: immutable once constructed.

#include "runtime/Errors.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/ConstructorTable.h"
#include "runtime/ioc/IServiceDescriptor.h"
#include "runtime/ioc/ServiceBinding.h"
#include "runtime/ioc/ServiceFactory.h"
#include "runtime/ioc/ServiceLifetime.h"

#include <memory>
#include <utility>
#include <vector>

namespace IocCore {

template <class TImplementation = void> class ServiceDescriptor;

template <> class ServiceDescriptor<void> final : public IServiceDescriptor {
public:
    // Built from the implementation type's constructors (see ConstructorTable for how they are known).
    ServiceDescriptor(ServiceLifetime lifetime, const Runtime::TypeInfo& implementationType,
                      std::vector<ServiceBinding> bindings)
        : lifetime_(lifetime), bindings_(std::move(bindings)), implementationType_(&implementationType) {}

    ServiceDescriptor(ServiceLifetime lifetime, const Runtime::TypeInfo& implementationType,
                      std::vector<ServiceBinding> bindings, ServiceFactory factory)
        : lifetime_(lifetime), bindings_(std::move(bindings)), implementationType_(&implementationType),
          implementationFactory_(std::move(factory)) {}

    // A ready instance: lifetime Singleton, implementation type the instance's own run-time type. Throws
    // ArgumentNullError("implementationInstance") for no instance.
    ServiceDescriptor(std::shared_ptr<Runtime::Object> instance, std::vector<ServiceBinding> bindings)
        : lifetime_(ServiceLifetime::Singleton), bindings_(std::move(bindings)),
          implementationType_(instance != nullptr ? &instance->GetType() : nullptr),
          implementationInstance_(std::move(instance)) {
        if (implementationInstance_ == nullptr) {
            throw Runtime::ArgumentNullError("implementationInstance");
        }
    }

    ServiceLifetime Lifetime() const override { return lifetime_; }
    const Runtime::TypeInfo* ImplementationType() const override { return implementationType_; }
    std::vector<ServiceBinding> Bindings() const override { return bindings_; }
    std::shared_ptr<Runtime::Object> ImplementationInstance() const override { return implementationInstance_; }
    ServiceFactory ImplementationFactory() const override { return implementationFactory_; }

private:
    ServiceLifetime lifetime_;
    std::vector<ServiceBinding> bindings_;
    const Runtime::TypeInfo* implementationType_;
    std::shared_ptr<Runtime::Object> implementationInstance_;
    ServiceFactory implementationFactory_;
};

template <class TImplementation> class ServiceDescriptor final : public IServiceDescriptor {
    static_assert(std::is_base_of_v<Runtime::Object, TImplementation>,
                  "an implementation type must derive from Runtime::Object");

public:
    // Built from TImplementation's constructors.
    ServiceDescriptor(ServiceLifetime lifetime, std::vector<ServiceBinding> bindings)
        : lifetime_(lifetime), bindings_(std::move(bindings)) {
        ConstructorTable::Register<TImplementation>();
    }

    ServiceDescriptor(ServiceLifetime lifetime, std::vector<ServiceBinding> bindings,
                      TypedFactory<TImplementation> factory)
        : lifetime_(lifetime), bindings_(std::move(bindings)), implementationFactory_(std::move(factory)) {}

    // A ready instance with lifetime Singleton. Without an instance it is a singleton built from
    // TImplementation's constructors.
    ServiceDescriptor(std::shared_ptr<TImplementation> instance, std::vector<ServiceBinding> bindings)
        : lifetime_(ServiceLifetime::Singleton), bindings_(std::move(bindings)),
          implementationInstance_(std::move(instance)) {
        ConstructorTable::Register<TImplementation>();
    }

    ServiceLifetime Lifetime() const override { return lifetime_; }
    const Runtime::TypeInfo* ImplementationType() const override { return &Runtime::TypeOf<TImplementation>(); }
    std::vector<ServiceBinding> Bindings() const override { return bindings_; }
    std::shared_ptr<Runtime::Object> ImplementationInstance() const override { return implementationInstance_; }
    ServiceFactory ImplementationFactory() const override { return implementationFactory_; }

    const std::shared_ptr<TImplementation>& TypedImplementationInstance() const noexcept {
        return implementationInstance_;
    }

private:
    ServiceLifetime lifetime_;
    std::vector<ServiceBinding> bindings_;
    std::shared_ptr<TImplementation> implementationInstance_;
    // Kept as the typed delegate it was given, so that descriptors over equal delegates have equal factories.
    ServiceFactory implementationFactory_;
};

} // namespace IocCore
