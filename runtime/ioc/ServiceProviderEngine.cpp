/*
 * Keeps two maps in step: entities by implementation type, and collections of those entities by
 * abstraction. Start must run before any other use, since it creates the root scope that
 * GetService and Dispose dereference. Registrations pass through AddService to AddServiceEntity;
 * requests from the engine or a scope meet in Resolve, which hands them to the resolver. Dispose
 * disposes the root scope, while Abandon only releases what is held.
 */
#include "runtime/ioc/ServiceProviderEngine.h"

#include "runtime/Errors.h"
#include "runtime/ioc/IServiceProvider.h"
#include "runtime/ioc/ServiceProviderMessages.h"

#include <utility>
#include <vector>

namespace IocCore {

ServiceProviderEngine::ServiceProviderEngine(std::shared_ptr<const ServiceContainerOptions> options,
                                             const Runtime::TypeInfo& containerType,
                                             const Runtime::TypeInfo& scopeFactoryType, CollectionFallback fallback)
    : options_(std::move(options)), fallback_(fallback), containerType_(&containerType),
      scopeFactoryType_(&scopeFactoryType) {}

ServiceProviderEngine::~ServiceProviderEngine() = default;

void ServiceProviderEngine::Start(const std::shared_ptr<ServiceProviderEngine>& self) {
    // self_ comes first because AddOwnServiceEntity reads it through Self(). None of this fits in
    // the constructor, where NewScope is still pure virtual and no shared_ptr to the engine
    // exists. The root scope gets no owner: the engine holds it, so a strong pointer back would
    // keep both alive.
    self_ = self;
    rootScope_ = NewScope(nullptr);
    std::lock_guard lock(mutex_);
    AddOwnServiceEntity(Runtime::TypeOf<IServiceProvider>());
    AddOwnServiceEntity(*containerType_);
    AddOwnServiceEntity(*scopeFactoryType_);
}

void ServiceProviderEngine::AddService(const IServiceDescriptor& descriptor) {
    ThrowIfDisposed();
    auto entity = std::make_shared<Entity>(descriptor);
    if (entity->ImplementationType() == nullptr) {
        throw Runtime::ArgumentNullError("ImplementationType");
    }
    for (const ServiceBinding& binding : entity->Bindings()) {
        // Must be refused before AddServiceEntity, which uses the pointer as a map key and whose
        // exclusive-binding errors dereference it.
        if (binding.Type == nullptr) {
            throw Runtime::ArgumentNullError("Type");
        }
    }
    std::lock_guard lock(mutex_);
    if (implementations_.Contains(entity->ImplementationType())) {
        throw Runtime::InvalidOperationError(
            ServiceProviderMessages::CannotAddServiceExceptionMessage(*entity->ImplementationType()));
    }
    AddServiceEntity(std::move(entity));
}

bool ServiceProviderEngine::RemoveService(const IServiceDescriptor& descriptor) {
    ThrowIfDisposed();
    std::lock_guard lock(mutex_);
    const EntityPointer* found = implementations_.Find(descriptor.ImplementationType());
    if (found == nullptr || !(*found)->EqualsTo(descriptor)) {
        return false;
    }
    // A copy, since `found` points into the map and the entity is needed until its own entry is
    // erased.
    const EntityPointer entity = *found;
    for (const ServiceBinding& binding : entity->Bindings()) {
        const auto collection = bindings_.find(binding.Type);
        if (collection == bindings_.end()) {
            continue;
        }
        Collection remaining = collection->second.Remove(entity);
        // An emptied collection keeps its options, so storing it would let a removed exclusive
        // registration block the next one. With the entry erased, the next one starts from a
        // collection without options.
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

std::shared_ptr<Runtime::Object> ServiceProviderEngine::GetService(const Runtime::TypeInfo& serviceType) {
    return Resolve(serviceType, *rootScope_);
}

std::shared_ptr<IServiceScope> ServiceProviderEngine::CreateScope() {
    ThrowIfDisposed();
    return NewScope(Self());
}

void ServiceProviderEngine::Dispose() {
    if (disposed_.exchange(true, std::memory_order_acq_rel)) {
        return;
    }
    rootScope_->Dispose();
}

std::shared_ptr<Runtime::Object> ServiceProviderEngine::Resolve(const Runtime::TypeInfo& serviceType, Scope& scope) {
    // Child scopes come through here too, so they stop resolving once the engine is disposed, even
    // if they are not disposed themselves.
    ThrowIfDisposed();
    return resolver_.Resolve(serviceType, scope);
}

ServiceProviderEngine::Collection
ServiceProviderEngine::GetServiceEntityCollection(const Runtime::TypeInfo& abstraction) {
    std::lock_guard lock(mutex_);
    const auto found = bindings_.find(&abstraction);
    if (found != bindings_.end()) {
        return found->second;
    }
    Collection collection;
    // The first request for an abstraction without an entry scans in registration order. The
    // result is stored even when empty, so later requests skip the scan.
    for (const auto& [type, entity] : implementations_) {
        if (entity->ContainsServiceAbstraction(abstraction)) {
            collection = collection.CheckAndAdd(entity, abstraction);
        }
    }
    bindings_.emplace(&abstraction, collection);
    return collection;
}

ServiceProviderEngine::CallSitePointer ServiceProviderEngine::GetServiceCallSite(Entity& entity, Scope& scope,
                                                                                 CallSiteChain* chain) {
    if (CallSitePointer site = entity.CallSite()) {
        return site;
    }
    std::lock_guard lock(entity.BuildLock());
    // Another thread may have built the site while this one waited for the lock; without the
    // second look it would be built twice.
    if (CallSitePointer site = entity.CallSite()) {
        return site;
    }
    CallSitePointer site = callSiteFactory_.CreateCallSite(entity, scope, chain);
    entity.SetCallSite(site);
    return site;
}

void ServiceProviderEngine::Abandon() {
    disposed_.store(true, std::memory_order_release);
    rootScope_->Abandon();
    // Declared outside the locked block so that the entities are released after the unlock. A
    // destructor that called back into the engine would otherwise wait for a mutex its own thread
    // holds.
    std::unordered_map<const Runtime::TypeInfo*, Collection> bindings;
    Runtime::OrderedMap<const Runtime::TypeInfo*, EntityPointer> implementations;
    {
        std::lock_guard lock(mutex_);
        bindings.swap(bindings_);
        implementations = std::move(implementations_);
        implementations_ = {};
    }
}

void ServiceProviderEngine::AddServiceEntity(EntityPointer entity) {
    // If an entity binds X and Y and Y refuses it, the throw discards only this vector, and X's
    // stored collection is untouched.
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
    // Read before the call below, because `entity` is moved from there and the order of argument
    // evaluation is not fixed.
    const Runtime::TypeInfo* type = entity->ImplementationType();
    implementations_.Insert(type, std::move(entity));
    count_.store(static_cast<int>(implementations_.Size()), std::memory_order_release);
}

void ServiceProviderEngine::AddOwnServiceEntity(const Runtime::TypeInfo& type) {
    // Weak, because the engine stores the entity that holds this site; a strong pointer would make
    // the engine own itself.
    std::weak_ptr<Runtime::Object> self = std::static_pointer_cast<Runtime::Object>(Self());
    CallSitePointer site = std::make_shared<const ConstantCallSite>(std::move(self));
    AddServiceEntity(std::make_shared<Entity>(type, std::move(site)));
}

void ServiceProviderEngine::ThrowIfDisposed() const {
    if (disposed_.load(std::memory_order_acquire)) {
        throw Runtime::ObjectDisposedError("IServiceContainer");
    }
}

} // namespace IocCore
