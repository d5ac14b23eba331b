#include "framework/ioc/Ioc.h"

#include "runtime/ioc/ConfiguredEngine.h"

// The game's container, instantiated once for every translation unit that uses it.
template class IocCore::Configured::ServiceContainer<Foundation::Ioc::FoundationIoc>;
template class IocCore::Configured::ServiceProviderEngine<Foundation::Ioc::FoundationIoc>;
template class IocCore::Configured::ServiceProviderEngineScope<Foundation::Ioc::FoundationIoc>;
