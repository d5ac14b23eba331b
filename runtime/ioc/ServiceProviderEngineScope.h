#pragma once
// ServiceProviderEngineScope: one resolution scope: its cache of scoped instances (and, for the root scope, of
// singletons), keyed by implementation type, and the disposable instances it owns. Each container's own scope
// class (Configured::ServiceProviderEngineScope<C>, ConfiguredEngine.h) derives from it and adds only its type.
//
// Scopes have no parent: each has its own cache, and singletons always live in the engine's root scope. The
// root scope belongs to the engine and refers to it without owning it; every other scope keeps its engine
// alive, so that it can still report a disposed container.
//
// Thread safety: any thread. The scope lock (re-entrant) guards the cache and the owned instances and is held
// while a scoped or singleton instance is looked up, built, captured and cached, and while the scope is
// disposed.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/IServiceContainer.h"
#include "runtime/ioc/IServiceScope.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace IocCore {

class ServiceProviderEngine;

class ServiceProviderEngineScope : public virtual IServiceScope {
public:
    ServiceProviderEngineScope(const ServiceProviderEngineScope&) = delete;
    ServiceProviderEngineScope& operator=(const ServiceProviderEngineScope&) = delete;
    ServiceProviderEngineScope(ServiceProviderEngineScope&&) = delete;
    ServiceProviderEngineScope& operator=(ServiceProviderEngineScope&&) = delete;
    ~ServiceProviderEngineScope() override;

    // ObjectDisposedError("IServiceProvider") once the scope is disposed; otherwise the engine resolves in
    // this scope.
    std::shared_ptr<Runtime::Object> GetService(const Runtime::TypeInfo& serviceType) override;
    std::shared_ptr<IServiceContainer> ServiceContainer() override;

    ServiceProviderEngine& GetEngine() const noexcept { return *engine_; }

    // Takes ownership of a disposable `service` (not of this scope itself) and returns it.
    std::shared_ptr<Runtime::Object> CaptureDisposable(std::shared_ptr<Runtime::Object> service);

    // Disposes the owned instances, last captured first, and clears the cache; a second call does nothing. An
    // error from one instance ends the disposal there and reaches the caller: the scope stays disposed and the
    // instances not yet reached stay undisposed and owned.
    void Dispose() override;

    bool IsDisposed() const noexcept { return disposed_.load(std::memory_order_acquire); }

    // [SECTION] For the resolver and the engine; the callers hold Lock().

    std::recursive_mutex& Lock() const noexcept { return mutex_; }

    // The cached instance under `key`, or nullptr when nothing is cached (a cached none is a cached entry).
    const std::shared_ptr<Runtime::Object>* FindResolved(const Runtime::TypeInfo& key) const;
    void StoreResolved(const Runtime::TypeInfo& key, std::shared_ptr<Runtime::Object> service);

    // Lets go of everything without disposing anything (the container is destroyed without Dispose).
    void Abandon();

protected:
    // `owner` is the engine for a scope made by CreateScope, nullptr for the engine's own root scope.
    ServiceProviderEngineScope(ServiceProviderEngine& engine, std::shared_ptr<ServiceProviderEngine> owner);

private:
    ServiceProviderEngine* engine_;
    std::shared_ptr<ServiceProviderEngine> owner_;
    std::atomic<bool> disposed_{false};
    mutable std::recursive_mutex mutex_;
    std::vector<std::shared_ptr<Runtime::Object>> disposables_;
    std::unordered_map<const Runtime::TypeInfo*, std::shared_ptr<Runtime::Object>> resolvedServices_;
};

} // namespace IocCore
