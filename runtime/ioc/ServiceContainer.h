#pragma once
// ServiceContainer: a container: it owns one engine and forwards every operation to it. Each container's own
// class (Configured::ServiceContainer<C>, Configured.h) derives from it and makes the engine of its own class.
//
// Thread safety: any thread (see ServiceProviderEngine for the locks).

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/IServiceContainer.h"
#include "runtime/ioc/IServiceDescriptor.h"
#include "runtime/ioc/ServiceContainerOptions.h"

#include <memory>

namespace IocCore {

class ServiceProviderEngine;

class ServiceContainer : public virtual IServiceContainer {
public:
    // Makes the engine of a container's own class (Configured::ServiceProviderEngine<C>::Create).
    using EngineFactory = std::shared_ptr<ServiceProviderEngine> (*)(std::shared_ptr<const ServiceContainerOptions>);

    ServiceContainer(const ServiceContainer&) = delete;
    ServiceContainer& operator=(const ServiceContainer&) = delete;
    ServiceContainer(ServiceContainer&&) = delete;
    ServiceContainer& operator=(ServiceContainer&&) = delete;

    // A container destroyed without Dispose disposes nothing, as an undisposed container never did. Either way it
    // lets go of its registrations and instances, which also ends any reference cycle through services that keep
    // the container, and its engine refuses further use from scopes that outlive it.
    ~ServiceContainer() override;

    int Count() const override;
    void AddService(const IServiceDescriptor& descriptor) override;
    bool RemoveService(const IServiceDescriptor& descriptor) override;
    std::shared_ptr<Runtime::Object> GetService(const Runtime::TypeInfo& serviceType) override;
    std::shared_ptr<IServiceScope> CreateScope() override;
    void Dispose() override;

    const std::shared_ptr<ServiceProviderEngine>& GetEngine() const noexcept { return engine_; }

protected:
    // No options means ServiceContainerOptions::Default(). NotSupportedError("Mode") for a mode other than
    // RuntimeMultiThread, before any engine is made.
    ServiceContainer(std::shared_ptr<const ServiceContainerOptions> options, EngineFactory makeEngine);

private:
    std::shared_ptr<ServiceProviderEngine> engine_;
};

} // namespace IocCore
