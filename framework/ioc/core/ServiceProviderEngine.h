#pragma once
// ServiceProviderEngine<Traits>: the container's machinery: the registrations by implementation type (in
// registration order), the binding collections by abstraction, the options, the root scope, the call-site
// factory and the resolver. Resolving IServiceProvider, IServiceContainer<Traits> or
// IServiceScopeFactory<Traits> gives the engine itself.
//
// Thread safety: any thread. Locks, taken only in this order (never the other way round):
//   1. scope locks (ServiceProviderEngineScope), held while scoped and singleton instances are built: a child
//      scope's lock may be held while the root scope's is taken, never the reverse;
//   2. entity build locks (ServiceEntity::BuildLock), held while a call site is built; a dependency's is taken
//      while its dependant's is held;
//   3. the engine lock, which guards both maps and is held only for a map operation: never while a call site
//      or an instance is built and never while another lock is taken.
// Collections leave the engine lock only as snapshots. Count and the disposed flag are read without it. One
// thread alone always reports a cycle of constructor dependencies; two threads that build the call sites of one
// cycle from opposite ends at the same moment can block each other on the entity locks.

#include "framework/ioc/core/CallSiteChain.h"
#include "framework/ioc/core/CallSiteFactory.h"
#include "framework/ioc/core/CallSiteResolver.h"
#include "framework/ioc/core/CallSites.h"
#include "framework/ioc/core/Forward.h"
#include "framework/ioc/core/IServiceContainer.h"
#include "framework/ioc/core/IServiceDescriptor.h"
#include "framework/ioc/core/IServiceProvider.h"
#include "framework/ioc/core/IServiceScopeFactory.h"
#include "framework/ioc/core/ServiceContainerOptions.h"
#include "framework/ioc/core/ServiceEntity.h"
#include "framework/ioc/core/ServiceEntityCollection.h"
#include "framework/ioc/core/ServiceProviderEngineScope.h"
#include "framework/ioc/core/ServiceProviderUtils.h"
#include "framework/ioc/core/TraitsType.h"
#include "runtime/Errors.h"
#include "runtime/Object.h"
#include "runtime/OrderedMap.h"
#include "runtime/TypeInfo.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace IocCore {

template <class Traits>
class ServiceProviderEngine final : public IServiceContainer<Traits>,
                                    public std::enable_shared_from_this<ServiceProviderEngine<Traits>> {
    struct ConstructionKey {};

public:
    BRINDLE_OBJECT(ServiceProviderEngine)

    using Entity = ServiceEntity<Traits>;
    using EntityPointer = std::shared_ptr<Entity>;
    using Collection = ServiceEntityCollection<Traits>;
    using Scope = ServiceProviderEngineScope<Traits>;
    using CallSitePointer = std::shared_ptr<const ICallSite<Traits>>;
    using Utils = ServiceProviderUtils<Traits>;

    // A new engine with its root scope and its three own registrations.
    static std::shared_ptr<ServiceProviderEngine> Create(std::shared_ptr<const ServiceContainerOptions> options) {
        auto engine = std::make_shared<ServiceProviderEngine>(ConstructionKey{}, std::move(options));
        std::lock_guard lock(engine->mutex_);
        engine->template AddServiceEntity<IServiceProvider>();
        engine->template AddServiceEntity<IServiceContainer<Traits>>();
        engine->template AddServiceEntity<IServiceScopeFactory<Traits>>();
        return engine;
    }

    ServiceProviderEngine(ConstructionKey, std::shared_ptr<const ServiceContainerOptions> options)
        : options_(std::move(options)), rootScope_(std::make_shared<Scope>(*this, nullptr)) {}

    ServiceProviderEngine(const ServiceProviderEngine&) = delete;
    ServiceProviderEngine& operator=(const ServiceProviderEngine&) = delete;
    ServiceProviderEngine(ServiceProviderEngine&&) = delete;
    ServiceProviderEngine& operator=(ServiceProviderEngine&&) = delete;
    ~ServiceProviderEngine() override = default;

    int Count() const override { return count_.load(std::memory_order_acquire); }

    void AddService(const IServiceDescriptor& descriptor) override {
        ThrowIfDisposed();
        auto entity = std::make_shared<Entity>(descriptor);
        if (entity->ImplementationType() == nullptr) {
            throw Runtime::ArgumentNullError("ImplementationType");
        }
        for (const ServiceBinding& binding : entity->Bindings()) {
            if (binding.Type == nullptr) {
                throw Runtime::ArgumentNullError("Type");
            }
        }
        std::lock_guard lock(mutex_);
        if (implementations_.Contains(entity->ImplementationType())) {
            throw Runtime::InvalidOperationError(
                Utils::CannotAddServiceExceptionMessage(*entity->ImplementationType()));
        }
        AddServiceEntity(std::move(entity));
    }

    bool RemoveService(const IServiceDescriptor& descriptor) override {
        ThrowIfDisposed();
        std::lock_guard lock(mutex_);
        const EntityPointer* found = implementations_.Find(descriptor.ImplementationType());
        if (found == nullptr || !(*found)->EqualsTo(descriptor)) {
            return false;
        }
        const EntityPointer entity = *found;
        for (const ServiceBinding& binding : entity->Bindings()) {
            const auto collection = bindings_.find(binding.Type);
            if (collection == bindings_.end()) {
                continue;
            }
            Collection remaining = collection->second.Remove(entity);
            if (remaining.Empty()) {
                bindings_.erase(collection);
            } else {
                collection->second = std::move(remaining);
            }
        }
        implementations_.Erase(entity->ImplementationType());
        count_.store(static_cast<int>(implementations_.Size()), std::memory_order_release);
        return true;
    }

    // Resolves in the root scope.
    std::shared_ptr<Runtime::Object> GetService(const Runtime::TypeInfo& serviceType) override {
        return GetService(serviceType, *rootScope_);
    }

    std::shared_ptr<IServiceScope<Traits>> CreateScope() override {
        ThrowIfDisposed();
        return std::make_shared<Scope>(*this, this->shared_from_this());
    }

    // Marks the engine disposed for good, then disposes the root scope. Scopes made by CreateScope are not
    // disposed.
    void Dispose() override {
        if (disposed_.exchange(true, std::memory_order_acq_rel)) {
            return;
        }
        rootScope_->Dispose();
    }

    // [SECTION] For scopes, the call-site factory and the resolver

    // ObjectDisposedError("IServiceContainer") once disposed; otherwise the resolver's answer in `scope`.
    std::shared_ptr<Runtime::Object> GetService(const Runtime::TypeInfo& serviceType, Scope& scope) {
        ThrowIfDisposed();
        return resolver_.Resolve(serviceType, scope);
    }

    // A snapshot of the registrations bound to `abstraction`, oldest first.
    Collection GetServiceEntityCollection(const Runtime::TypeInfo& abstraction) {
        std::lock_guard lock(mutex_);
        const auto found = bindings_.find(&abstraction);
        if (found != bindings_.end()) {
            return found->second;
        }
        Collection collection;
        for (const auto& [type, entity] : implementations_) {
            if (entity->ContainsServiceAbstraction(abstraction)) {
                collection = collection.CheckAndAdd(entity, abstraction);
            }
        }
        bindings_.emplace(&abstraction, collection);
        return collection;
    }

    // The entity's call site, built once (under the entity's build lock) and then reused. A failed build leaves
    // none, so that the next resolution tries again.
    CallSitePointer GetServiceCallSite(Entity& entity, Scope& scope, CallSiteChain* chain) {
        if (CallSitePointer site = entity.CallSite()) {
            return site;
        }
        std::lock_guard lock(entity.BuildLock());
        if (CallSitePointer site = entity.CallSite()) {
            return site;
        }
        CallSitePointer site = callSiteFactory_.CreateCallSite(entity, scope, chain);
        entity.SetCallSite(site);
        return site;
    }

    // The options as given at construction; read at every use.
    const ServiceContainerOptions& Options() const noexcept { return *options_; }
    Scope& RootScope() const noexcept { return *rootScope_; }
    bool IsDisposed() const noexcept { return disposed_.load(std::memory_order_acquire); }

    // Lets go of every registration and of everything the root scope holds, without disposing anything, and
    // refuses further use (the container object is being destroyed).
    void Abandon() {
        disposed_.store(true, std::memory_order_release);
        rootScope_->Abandon();
        std::unordered_map<const Runtime::TypeInfo*, Collection> bindings;
        Runtime::OrderedMap<const Runtime::TypeInfo*, EntityPointer> implementations;
        {
            std::lock_guard lock(mutex_);
            bindings.swap(bindings_);
            implementations = std::move(implementations_);
            implementations_ = {};
        }
    }

private:
    // Records `entity`: first every binding is checked against its abstraction's collection, and only when all
    // pass are the new collections stored (in binding order) and then the entity. A refusal records nothing.
    // The caller holds the engine lock.
    void AddServiceEntity(EntityPointer entity) {
        std::vector<std::pair<const Runtime::TypeInfo*, Collection>> updated;
        updated.reserve(entity->Bindings().size());
        for (const ServiceBinding& binding : entity->Bindings()) {
            const auto found = bindings_.find(binding.Type);
            const Collection current = found != bindings_.end() ? found->second : Collection{};
            updated.emplace_back(binding.Type, current.CheckAndAdd(entity, binding));
        }
        for (auto& [type, collection] : updated) {
            bindings_[type] = std::move(collection);
        }
        const Runtime::TypeInfo* type = entity->ImplementationType();
        implementations_.Insert(type, std::move(entity));
        count_.store(static_cast<int>(implementations_.Size()), std::memory_order_release);
    }

    // One of the container's own registrations: TService bound to itself, answered by the engine.
    template <class TService> void AddServiceEntity() {
        std::weak_ptr<Runtime::Object> self = std::static_pointer_cast<Runtime::Object>(this->shared_from_this());
        CallSitePointer site =
            std::make_shared<const InnerCallSite<Traits, ConstantCallSite>>(ConstantCallSite::Weak(std::move(self)));
        AddServiceEntity(std::make_shared<Entity>(Runtime::TypeOf<TService>(), std::move(site)));
    }

    void ThrowIfDisposed() const {
        if (disposed_.load(std::memory_order_acquire)) {
            throw Runtime::ObjectDisposedError("IServiceContainer");
        }
    }

    CallSiteFactory<Traits> callSiteFactory_;
    CallSiteResolver<Traits> resolver_;
    // The engine lock guards both maps.
    std::mutex mutex_;
    Runtime::OrderedMap<const Runtime::TypeInfo*, EntityPointer> implementations_;
    std::unordered_map<const Runtime::TypeInfo*, Collection> bindings_;
    std::atomic<int> count_{0};
    std::atomic<bool> disposed_{false};
    std::shared_ptr<const ServiceContainerOptions> options_;
    std::shared_ptr<Scope> rootScope_;
};

BRINDLE_IOC_TRAITS_TYPE(ServiceProviderEngine, BrindleTraits::ContainerNamespace, "ServiceProviderEngine",
                        Bases<IServiceContainer<BrindleTraits>>);

} // namespace IocCore
