#pragma once
// The traits of the game's container (namespace Foundation.Ioc): what distinguishes it from the other container
// built on the same core. See framework/ioc/Ioc.h.

#include <string_view>

namespace Foundation::Ioc {

struct FoundationIocTraits {
    // The namespace of the container's own types (IServiceContainer, ServiceContainer, ...).
    static constexpr std::string_view ContainerNamespace = "Foundation.Ioc";
    // The namespace of the display-name helper.
    static constexpr std::string_view HelperNamespace = "Foundation";
    // The name of the class that builds the container's messages.
    static constexpr std::string_view UtilitiesName = "ServiceProviderUtils";
};

} // namespace Foundation::Ioc
