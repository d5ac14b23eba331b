#pragma once
// The engine and scope classes of one container configuration (Configured.h), and its container's constructor.
// Only the configuration's own .cpp file includes this header, next to the explicit instantiations of
// Configured::ServiceContainer<C>, ServiceProviderEngine<C> and ServiceProviderEngineScope<C>; every other file
// sees the container through Configured.h.
//
// Thread safety: as the core classes they derive from (ServiceProviderEngine.h, ServiceProviderEngineScope.h).

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/CollectionFallback.h"
#include "runtime/ioc/Configured.h"
#include "runtime/ioc/ServiceProviderEngine.h"
#include "runtime/ioc/ServiceProviderEngineScope.h"

#include <memory>
#include <utility>

namespace IocCore::Configured {

template <class C>
class ServiceProviderEngineScope final : public IocCore::ServiceProviderEngineScope, public virtual IServiceScope<C> {
public:
    BRINDLE_OBJECT(ServiceProviderEngineScope)

    ServiceProviderEngineScope(IocCore::ServiceProviderEngine& engine,
                               std::shared_ptr<IocCore::ServiceProviderEngine> owner)
        : IocCore::ServiceProviderEngineScope(engine, std::move(owner)) {}
};
BRINDLE_IOC_CONFIGURED_TYPE(ServiceProviderEngineScope, ContainerNamespace, "ServiceProviderEngineScope",
                            Bases<IServiceScope<BrindleConfiguration>>);

template <class C>
class ServiceProviderEngine final : public IocCore::ServiceProviderEngine, public virtual IServiceContainer<C> {
    struct ConstructionKey {};

public:
    BRINDLE_OBJECT(ServiceProviderEngine)

    // A new engine with its root scope and its three own registrations.
    static std::shared_ptr<IocCore::ServiceProviderEngine>
    Create(std::shared_ptr<const ServiceContainerOptions> options) {
        auto engine = std::make_shared<ServiceProviderEngine>(ConstructionKey{}, std::move(options));
        engine->Start(engine);
        return engine;
    }

    ServiceProviderEngine(ConstructionKey /*key*/, std::shared_ptr<const ServiceContainerOptions> options)
        : IocCore::ServiceProviderEngine(std::move(options), Runtime::TypeOf<Configured::IServiceContainer<C>>(),
                                         Runtime::TypeOf<Configured::IServiceScopeFactory<C>>(),
                                         CollectionFallbackOf<C>()) {}

private:
    std::shared_ptr<IocCore::ServiceProviderEngineScope>
    NewScope(std::shared_ptr<IocCore::ServiceProviderEngine> owner) override {
        return std::make_shared<ServiceProviderEngineScope<C>>(*this, std::move(owner));
    }
};
BRINDLE_IOC_CONFIGURED_TYPE(ServiceProviderEngine, ContainerNamespace, "ServiceProviderEngine",
                            Bases<IServiceContainer<BrindleConfiguration>>);

template <class C>
ServiceContainer<C>::ServiceContainer(std::shared_ptr<const ServiceContainerOptions> options)
    : IocCore::ServiceContainer(std::move(options), &ServiceProviderEngine<C>::Create) {}

} // namespace IocCore::Configured
