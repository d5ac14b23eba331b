#pragma once
// Declarations of the core's machinery classes, for headers that name them without using them (a container's
// public header gives them its own names; only the code that works with them includes their headers).

#include <cstdint>

namespace IocCore {

enum class CallSiteKind : std::int32_t;
class CallSiteChain;
class CallSiteFactory;
class CallSiteResolver;
class ICallSite;
class ServiceEntity;
class ServiceEntityCollection;

namespace Configured {
template <class C> class ServiceProviderEngine;
template <class C> class ServiceProviderEngineScope;
} // namespace Configured

} // namespace IocCore
