#pragma once
// ServiceContainer<Traits>: a container: it owns one engine and forwards every operation to it.
//
// Thread safety: any thread (see ServiceProviderEngine for the locks).

#include "framework/ioc/core/IServiceContainer.h"
#include "framework/ioc/core/IServiceDescriptor.h"
#include "framework/ioc/core/ServiceContainerOptions.h"
#include "framework/ioc/core/ServiceProviderEngine.h"
#include "framework/ioc/core/TraitsType.h"
#include "runtime/Errors.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <utility>

namespace IocCore {

template <class Traits> class ServiceContainer final : public IServiceContainer<Traits> {
public:
    BRINDLE_OBJECT(ServiceContainer)

    using Engine = ServiceProviderEngine<Traits>;

    // No options means ServiceContainerOptions::Default(). NotSupportedError("Mode") for a mode other than
    // RuntimeMultiThread.
    explicit ServiceContainer(std::shared_ptr<const ServiceContainerOptions> options = nullptr) {
        if (options == nullptr) {
            options = ServiceContainerOptions::Default();
        }
        if (options->Mode != ServiceContainerMode::RuntimeMultiThread) {
            throw Runtime::NotSupportedError("Mode");
        }
        engine_ = Engine::Create(std::move(options));
    }

    ServiceContainer(const ServiceContainer&) = delete;
    ServiceContainer& operator=(const ServiceContainer&) = delete;
    ServiceContainer(ServiceContainer&&) = delete;
    ServiceContainer& operator=(ServiceContainer&&) = delete;

    // A container destroyed without Dispose disposes nothing, as an undisposed container never did. Either way it
    // lets go of its registrations and instances, which also ends any reference cycle through services that keep
    // the container, and its engine refuses further use from scopes that outlive it.
    ~ServiceContainer() override { engine_->Abandon(); }

    int Count() const override { return engine_->Count(); }
    void AddService(const IServiceDescriptor& descriptor) override { engine_->AddService(descriptor); }
    bool RemoveService(const IServiceDescriptor& descriptor) override { return engine_->RemoveService(descriptor); }
    std::shared_ptr<Runtime::Object> GetService(const Runtime::TypeInfo& serviceType) override {
        return engine_->GetService(serviceType);
    }
    std::shared_ptr<IServiceScope<Traits>> CreateScope() override { return engine_->CreateScope(); }
    void Dispose() override { engine_->Dispose(); }

    const std::shared_ptr<Engine>& GetEngine() const noexcept { return engine_; }

private:
    std::shared_ptr<Engine> engine_;
};

BRINDLE_IOC_TRAITS_TYPE(ServiceContainer, BrindleTraits::ContainerNamespace, "ServiceContainer",
                        Bases<IServiceContainer<BrindleTraits>>);

} // namespace IocCore
