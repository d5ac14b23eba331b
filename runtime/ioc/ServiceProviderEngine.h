#pragma once
// ServiceProviderEngine: the container's machinery: the registrations by implementation type (in registration
// order), the binding collections by abstraction, the options, the root scope, the call-site factory and the
// resolver. Resolving IServiceProvider, or the container's own IServiceContainer or IServiceScopeFactory form,
// gives the engine itself. Each container's own engine class (Configured::ServiceProviderEngine<C>,
// ConfiguredEngine.h) derives from it and adds only its type, the types of its own registrations and the class of
// its scopes.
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

#include "runtime/Object.h"
#include "runtime/OrderedMap.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/CallSiteChain.h"
#include "runtime/ioc/CallSiteFactory.h"
#include "runtime/ioc/CallSiteResolver.h"
#include "runtime/ioc/CallSites.h"
#include "runtime/ioc/CollectionFallback.h"
#include "runtime/ioc/IServiceContainer.h"
#include "runtime/ioc/IServiceDescriptor.h"
#include "runtime/ioc/ServiceContainerOptions.h"
#include "runtime/ioc/ServiceEntity.h"
#include "runtime/ioc/ServiceEntityCollection.h"
#include "runtime/ioc/ServiceProviderEngineScope.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace IocCore {

class ServiceProviderEngine : public virtual IServiceContainer {
public:
    using Entity = ServiceEntity;
    using EntityPointer = std::shared_ptr<Entity>;
    using Collection = ServiceEntityCollection;
    using Scope = ServiceProviderEngineScope;
    using CallSitePointer = std::shared_ptr<const ICallSite>;

    ServiceProviderEngine(const ServiceProviderEngine&) = delete;
    ServiceProviderEngine& operator=(const ServiceProviderEngine&) = delete;
    ServiceProviderEngine(ServiceProviderEngine&&) = delete;
    ServiceProviderEngine& operator=(ServiceProviderEngine&&) = delete;
    ~ServiceProviderEngine() override;

    int Count() const override { return count_.load(std::memory_order_acquire); }
    void AddService(const IServiceDescriptor& descriptor) override;
    bool RemoveService(const IServiceDescriptor& descriptor) override;
    // Resolves in the root scope.
    std::shared_ptr<Runtime::Object> GetService(const Runtime::TypeInfo& serviceType) override;
    std::shared_ptr<IServiceScope> CreateScope() override;
    // Marks the engine disposed for good, then disposes the root scope. Scopes made by CreateScope are not
    // disposed.
    void Dispose() override;

    // [SECTION] For scopes, the call-site factory and the resolver

    // ObjectDisposedError("IServiceContainer") once disposed; otherwise the resolver's answer in `scope`.
    std::shared_ptr<Runtime::Object> Resolve(const Runtime::TypeInfo& serviceType, Scope& scope);
    // A snapshot of the registrations bound to `abstraction`, oldest first.
    Collection GetServiceEntityCollection(const Runtime::TypeInfo& abstraction);
    // The entity's call site, built once (under the entity's build lock) and then reused. A failed build leaves
    // none, so that the next resolution tries again.
    CallSitePointer GetServiceCallSite(Entity& entity, Scope& scope, CallSiteChain* chain);

    // The options as given at construction; read at every use.
    const ServiceContainerOptions& Options() const noexcept { return *options_; }
    // The configuration's rule for answering a collection request from its element type.
    CollectionFallback Fallback() const noexcept { return fallback_; }
    Scope& RootScope() const noexcept { return *rootScope_; }
    bool IsDisposed() const noexcept { return disposed_.load(std::memory_order_acquire); }
    // The engine itself, shared; none once its last owner let it go.
    std::shared_ptr<ServiceProviderEngine> Self() const { return self_.lock(); }

    // Lets go of every registration and of everything the root scope holds, without disposing anything, and
    // refuses further use (the container object is being destroyed).
    void Abandon();

protected:
    // `containerType` and `scopeFactoryType` are the container's own IServiceContainer and IServiceScopeFactory
    // forms, registered (with IServiceProvider) by Start; `fallback` is the configuration's collection rule.
    ServiceProviderEngine(std::shared_ptr<const ServiceContainerOptions> options,
                          const Runtime::TypeInfo& containerType, const Runtime::TypeInfo& scopeFactoryType,
                          CollectionFallback fallback);

    // Completes a new engine, once, right after it is made shared: its root scope and its three own
    // registrations, which answer with `self`, held weakly.
    void Start(const std::shared_ptr<ServiceProviderEngine>& self);

    // A new scope of the container's own scope class; `owner` as ServiceProviderEngineScope takes it.
    virtual std::shared_ptr<Scope> NewScope(std::shared_ptr<ServiceProviderEngine> owner) = 0;

private:
    // Records `entity`: first every binding is checked against its abstraction's collection, and only when all
    // pass are the new collections stored (in binding order) and then the entity. A refusal records nothing.
    // The caller holds the engine lock.
    void AddServiceEntity(EntityPointer entity);
    // One of the container's own registrations: `type` bound to itself, answered by the engine. The caller holds
    // the engine lock.
    void AddOwnServiceEntity(const Runtime::TypeInfo& type);
    void ThrowIfDisposed() const;

    CallSiteFactory callSiteFactory_;
    CallSiteResolver resolver_;
    // The engine lock guards both maps.
    std::mutex mutex_;
    Runtime::OrderedMap<const Runtime::TypeInfo*, EntityPointer> implementations_;
    std::unordered_map<const Runtime::TypeInfo*, Collection> bindings_;
    std::atomic<int> count_{0};
    std::atomic<bool> disposed_{false};
    std::shared_ptr<const ServiceContainerOptions> options_;
    const CollectionFallback fallback_;
    const Runtime::TypeInfo* containerType_;
    const Runtime::TypeInfo* scopeFactoryType_;
    std::weak_ptr<ServiceProviderEngine> self_;
    std::shared_ptr<Scope> rootScope_;
};

} // namespace IocCore
