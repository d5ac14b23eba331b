/*
 * Copies a registration out of its descriptor and answers questions about its bindings. The copied
 * fields are const and read without a lock; the call site can be replaced later, so its getter and
 * setter share callSiteMutex_.
 */
#include "runtime/ioc/ServiceEntity.h"

#include "runtime/Errors.h"
#include "runtime/ioc/ServiceProviderMessages.h"

#include <algorithm>

namespace IocCore {

ServiceEntity::ServiceEntity(const IServiceDescriptor& descriptor)
    : lifetime_(descriptor.Lifetime()), bindings_(descriptor.Bindings()),
      implementationType_(descriptor.ImplementationType()),
      implementationInstance_(descriptor.ImplementationInstance()),
      implementationFactory_(descriptor.ImplementationFactory()) {}

// The call site is present from the start, so CallSite has a result without an earlier
// SetCallSite.
ServiceEntity::ServiceEntity(const Runtime::TypeInfo& type, CallSitePointer callSite)
    : lifetime_(ServiceLifetime::Singleton), bindings_{ServiceBinding{&type, ServiceBindingOptions::None}},
      implementationType_(&type), callSite_(std::move(callSite)) {}

// Returns its own shared pointer, so the caller's call site stays alive even if SetCallSite
// replaces it straight afterwards.
ServiceEntity::CallSitePointer ServiceEntity::CallSite() const {
    std::lock_guard lock(callSiteMutex_);
    return callSite_;
}

void ServiceEntity::SetCallSite(CallSitePointer callSite) {
    std::lock_guard lock(callSiteMutex_);
    callSite_ = std::move(callSite);
}

// Bindings() returns a vector by value, so it comes last and is copied only when all else matches.
// Order counts: bindings {A, B} do not equal {B, A}.
bool ServiceEntity::EqualsTo(const IServiceDescriptor& descriptor) const {
    return lifetime_ == descriptor.Lifetime() && implementationType_ == descriptor.ImplementationType() &&
           implementationInstance_ == descriptor.ImplementationInstance() &&
           implementationFactory_ == descriptor.ImplementationFactory() && bindings_ == descriptor.Bindings();
}

bool ServiceEntity::ContainsServiceAbstraction(const Runtime::TypeInfo& type) const noexcept {
    return std::any_of(bindings_.begin(), bindings_.end(),
                       [&](const ServiceBinding& binding) { return binding.Type == &type; });
}

// Walks backwards so that the later duplicate wins: for {A None, A Exclusive}, asking for A gives
// Exclusive. The reference points into this entity and must not outlive it.
const ServiceBinding& ServiceEntity::GetServiceAbstraction(const Runtime::TypeInfo& type) const {
    for (auto binding = bindings_.rbegin(); binding != bindings_.rend(); ++binding) {
        if (binding->Type == &type) {
            return *binding;
        }
    }
    throw Runtime::InvalidCastError(
        ServiceProviderMessages::InvalidServiceAbstractionTypeExceptionMessage(*implementationType_, type));
}

} // namespace IocCore
