#pragma once
// CallSiteFactory: builds the call site of a registration: which way its instance is obtained, the constructor
// choice with the dependency checks, and the lifetime wrapping.
//
// Constructor choice: the type's listed public constructors (ConstructorTable); none is an error; a single
// parameterless one is used without any check; otherwise they are tried with the most parameters first (equal
// counts in the order the type lists them). A constructor is usable when every parameter is served (its call
// site can be built), or always when the options allow defaults. The first usable one is chosen; a later usable
// one with a parameter type the chosen one lacks makes the choice ambiguous. Building a dependency's call site
// with the same chain is what finds cycles.
//
// Thread safety: stateless; called under the entity's build lock (see ServiceProviderEngine).

#include "runtime/TypeInfo.h"
#include "runtime/ioc/CallSiteChain.h"
#include "runtime/ioc/CallSites.h"
#include "runtime/ioc/ConstructorInfo.h"
#include "runtime/ioc/ServiceEntity.h"
#include "runtime/ioc/ServiceLifetime.h"

#include <memory>
#include <optional>
#include <vector>

namespace IocCore {

class ServiceProviderEngineScope;

class CallSiteFactory {
public:
    using CallSitePointer = std::shared_ptr<const ICallSite>;
    using Scope = ServiceProviderEngineScope;

    CallSitePointer CreateCallSite(const ServiceEntity& entity, Scope& scope, CallSiteChain* chain) const;
    CallSitePointer CreateConstructorCallSite(const Runtime::TypeInfo& type, Scope& scope, CallSiteChain* chain) const;
    // Wraps `site` by the lifetime; a ready instance stays unwrapped whatever the lifetime says.
    CallSitePointer ApplyLifetime(CallSitePointer site, const Runtime::TypeInfo& cacheKey,
                                  ServiceLifetime lifetime) const;

private:
    // The constructor's parameter types in order, or none when `require` is set and a parameter is not served.
    std::optional<std::vector<const Runtime::TypeInfo*>>
    GetServiceTypes(const ConstructorInfo& constructor, Scope& scope, CallSiteChain& chain, bool require) const;
    // Whether `serviceType` is served, building the call sites of what serves it on the way.
    bool CheckCircularDependency(const Runtime::TypeInfo& serviceType, Scope& scope, CallSiteChain& chain) const;
    bool CheckServiceExact(const Runtime::TypeInfo& serviceType, Scope& scope, CallSiteChain& chain) const;
    bool CheckServiceCollection(const Runtime::TypeInfo& serviceType, Scope& scope, CallSiteChain& chain) const;
};

} // namespace IocCore
