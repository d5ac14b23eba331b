#pragma once
// ServiceProviderEngineScope<Traits>: one resolution scope: its cache of scoped instances (and, for the root
// scope, of singletons), keyed by implementation type, and the disposable instances it owns.
//
// Scopes have no parent: each has its own cache, and singletons always live in the engine's root scope. The
// root scope belongs to the engine and refers to it without owning it; every other scope keeps its engine
// alive, so that it can still report a disposed container.
//
// Thread safety: any thread. The scope lock (re-entrant) guards the cache and the owned instances and is held
// while a scoped or singleton instance is looked up, built, captured and cached, and while the scope is
// disposed.

#include "framework/ioc/core/Forward.h"
#include "framework/ioc/core/IServiceContainer.h"
#include "framework/ioc/core/IServiceScope.h"
#include "framework/ioc/core/TraitsType.h"
#include "runtime/Errors.h"
#include "runtime/IDisposable.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace IocCore {

template <class Traits> class ServiceProviderEngineScope final : public IServiceScope<Traits> {
public:
    BRINDLE_OBJECT(ServiceProviderEngineScope)

    using Engine = ServiceProviderEngine<Traits>;

    // `owner` is the engine for a scope made by CreateScope, nullptr for the engine's own root scope.
    ServiceProviderEngineScope(Engine& engine, std::shared_ptr<Engine> owner)
        : engine_(&engine), owner_(std::move(owner)) {}

    ServiceProviderEngineScope(const ServiceProviderEngineScope&) = delete;
    ServiceProviderEngineScope& operator=(const ServiceProviderEngineScope&) = delete;
    ServiceProviderEngineScope(ServiceProviderEngineScope&&) = delete;
    ServiceProviderEngineScope& operator=(ServiceProviderEngineScope&&) = delete;
    ~ServiceProviderEngineScope() override = default;

    // ObjectDisposedError("IServiceProvider") once the scope is disposed; otherwise the engine resolves in
    // this scope.
    std::shared_ptr<Runtime::Object> GetService(const Runtime::TypeInfo& serviceType) override {
        if (disposed_.load(std::memory_order_acquire)) {
            throw Runtime::ObjectDisposedError("IServiceProvider");
        }
        return engine_->GetService(serviceType, *this);
    }

    std::shared_ptr<IServiceContainer<Traits>> ServiceContainer() override { return engine_->shared_from_this(); }

    Engine& GetEngine() const noexcept { return *engine_; }

    // Takes ownership of a disposable `service` (not of this scope itself) and returns it.
    std::shared_ptr<Runtime::Object> CaptureDisposable(std::shared_ptr<Runtime::Object> service) {
        if (service == nullptr || service.get() == static_cast<const Runtime::Object*>(this) ||
            dynamic_cast<Runtime::IDisposable*>(service.get()) == nullptr) {
            return service;
        }
        std::lock_guard lock(mutex_);
        disposables_.push_back(service);
        return service;
    }

    // Disposes the owned instances, last captured first, and clears the cache; a second call does nothing. An
    // error from one instance ends the disposal there and reaches the caller: the scope stays disposed and the
    // instances not yet reached stay undisposed and owned.
    void Dispose() override {
        std::lock_guard lock(mutex_);
        if (disposed_.load(std::memory_order_relaxed)) {
            return;
        }
        disposed_.store(true, std::memory_order_release);
        for (auto service = disposables_.rbegin(); service != disposables_.rend(); ++service) {
            dynamic_cast<Runtime::IDisposable&>(**service).Dispose();
        }
        disposables_.clear();
        resolvedServices_.clear();
    }

    bool IsDisposed() const noexcept { return disposed_.load(std::memory_order_acquire); }

    // [SECTION] For the resolver and the engine; the callers hold Lock().

    std::recursive_mutex& Lock() const noexcept { return mutex_; }

    // The cached instance under `key`, or nullptr when nothing is cached (a cached none is a cached entry).
    const std::shared_ptr<Runtime::Object>* FindResolved(const Runtime::TypeInfo& key) const {
        const auto found = resolvedServices_.find(&key);
        return found == resolvedServices_.end() ? nullptr : &found->second;
    }
    void StoreResolved(const Runtime::TypeInfo& key, std::shared_ptr<Runtime::Object> service) {
        resolvedServices_[&key] = std::move(service);
    }

    // Lets go of everything without disposing anything (the container is destroyed without Dispose).
    void Abandon() {
        std::unordered_map<const Runtime::TypeInfo*, std::shared_ptr<Runtime::Object>> resolved;
        std::vector<std::shared_ptr<Runtime::Object>> disposables;
        {
            std::lock_guard lock(mutex_);
            resolved.swap(resolvedServices_);
            disposables.swap(disposables_);
        }
        // The instances die here, outside the lock, in case their destructors come back to the scope.
    }

private:
    Engine* engine_;
    std::shared_ptr<Engine> owner_;
    std::atomic<bool> disposed_{false};
    mutable std::recursive_mutex mutex_;
    std::vector<std::shared_ptr<Runtime::Object>> disposables_;
    std::unordered_map<const Runtime::TypeInfo*, std::shared_ptr<Runtime::Object>> resolvedServices_;
};

BRINDLE_IOC_TRAITS_TYPE(ServiceProviderEngineScope, BrindleTraits::ContainerNamespace, "ServiceProviderEngineScope",
                        Bases<IServiceScope<BrindleTraits>>);

} // namespace IocCore
