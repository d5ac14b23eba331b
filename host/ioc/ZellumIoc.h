#pragma once
// ZellumIoc: the configuration of the application host's container (namespace Modules.Zellum.Ioc) over the core of
// runtime/ioc/: the names its own types print and its collection rule. See host/ioc/Ioc.h.

#include "runtime/ioc/CollectionFallback.h"
#include "runtime/ioc/ContainerNames.h"

namespace Modules::Zellum::Ioc {

struct ZellumIoc {
    static constexpr IocCore::ContainerNames Names{"Modules.Zellum.Ioc", "Modules.Zellum", "ServiceProviderUtilities"};
    // A collection request whose own registration gives none is answered from its element type.
    static constexpr IocCore::CollectionFallback Fallback = IocCore::CollectionFallback::WhenNoInstance;
};

} // namespace Modules::Zellum::Ioc
