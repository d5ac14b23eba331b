#include "framework/ioc/Ioc.h"

// The game's container, instantiated once for every translation unit that uses it.
template class IocCore::ServiceEntityCollection<Foundation::Ioc::FoundationIocTraits>;
template class IocCore::CallSiteFactory<Foundation::Ioc::FoundationIocTraits>;
template class IocCore::CallSiteResolver<Foundation::Ioc::FoundationIocTraits>;
template class IocCore::ServiceProviderEngine<Foundation::Ioc::FoundationIocTraits>;
template class IocCore::ServiceProviderEngineScope<Foundation::Ioc::FoundationIocTraits>;
template class IocCore::ServiceContainer<Foundation::Ioc::FoundationIocTraits>;
