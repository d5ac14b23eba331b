#include "host/ioc/Ioc.h"

#include "runtime/ioc/ConfiguredEngine.h"

// The host's container, instantiated once for every translation unit that uses it.
template class IocCore::Configured::ServiceContainer<Modules::Zellum::Ioc::ZellumIoc>;
template class IocCore::Configured::ServiceProviderEngine<Modules::Zellum::Ioc::ZellumIoc>;
template class IocCore::Configured::ServiceProviderEngineScope<Modules::Zellum::Ioc::ZellumIoc>;
