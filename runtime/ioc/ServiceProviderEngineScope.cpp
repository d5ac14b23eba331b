/*
 * Serves requests for one scope, keeping resolved instances by type and a list of those to
 * dispose. GetService checks the scope's own flag and then lets the engine resolve with this scope
 * as the target. FindResolved and StoreResolved take no lock, so their caller must hold the
 * scope's. A scope with an owner keeps the engine alive; the root scope has none.
 */
#include "runtime/ioc/ServiceProviderEngineScope.h"

#include "runtime/Errors.h"
#include "runtime/IDisposable.h"
#include "runtime/ioc/ServiceProviderEngine.h"

#include <utility>

namespace IocCore {

ServiceProviderEngineScope::ServiceProviderEngineScope(ServiceProviderEngine& engine,
                                                       std::shared_ptr<ServiceProviderEngine> owner)
    : engine_(&engine), owner_(std::move(owner)) {}

ServiceProviderEngineScope::~ServiceProviderEngineScope() = default;

std::shared_ptr<Runtime::Object> ServiceProviderEngineScope::GetService(const Runtime::TypeInfo& serviceType) {
    if (disposed_.load(std::memory_order_acquire)) {
        throw Runtime::ObjectDisposedError("IServiceProvider");
    }
    return engine_->Resolve(serviceType, *this);
}

std::shared_ptr<IServiceContainer> ServiceProviderEngineScope::ServiceContainer() {
    return engine_->Self();
}

std::shared_ptr<Runtime::Object>
ServiceProviderEngineScope::CaptureDisposable(std::shared_ptr<Runtime::Object> service) {
    // The scope itself can be the service. Recording it would make the scope own itself and have
    // Dispose call itself from its own loop.
    if (service == nullptr || service.get() == static_cast<const Runtime::Object*>(this) ||
        dynamic_cast<Runtime::IDisposable*>(service.get()) == nullptr) {
        return service;
    }
    std::lock_guard lock(mutex_);
    disposables_.push_back(service);
    return service;
}

void ServiceProviderEngineScope::Dispose() {
    std::lock_guard lock(mutex_);
    if (disposed_.load(std::memory_order_relaxed)) {
        return;
    }
    // Set before the loop, so a service that asks this scope for something during its own disposal
    // gets ObjectDisposedError.
    disposed_.store(true, std::memory_order_release);
    // Newest first: instances captured as A, B are disposed as B, A, so B can still use A while it
    // shuts down.
    for (auto service = disposables_.rbegin(); service != disposables_.rend(); ++service) {
        dynamic_cast<Runtime::IDisposable&>(**service).Dispose();
    }
    disposables_.clear();
    resolvedServices_.clear();
}

const std::shared_ptr<Runtime::Object>* ServiceProviderEngineScope::FindResolved(const Runtime::TypeInfo& key) const {
    const auto found = resolvedServices_.find(&key);
    return found == resolvedServices_.end() ? nullptr : &found->second;
}

void ServiceProviderEngineScope::StoreResolved(const Runtime::TypeInfo& key, std::shared_ptr<Runtime::Object> service) {
    resolvedServices_[&key] = std::move(service);
}

void ServiceProviderEngineScope::Abandon() {
    std::unordered_map<const Runtime::TypeInfo*, std::shared_ptr<Runtime::Object>> resolved;
    std::vector<std::shared_ptr<Runtime::Object>> disposables;
    {
        std::lock_guard lock(mutex_);
        resolved.swap(resolvedServices_);
        disposables.swap(disposables_);
    }
    // The instances die here, outside the lock, in case their destructors come back to the scope.
}

} // namespace IocCore
