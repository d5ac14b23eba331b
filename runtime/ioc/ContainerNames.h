#pragma once
// ContainerNames: the names that tell one container built on this core from another. They appear only in the
// display names of the container's own types (its interfaces, its classes and its helpers); the behaviour, the
// message texts and the shared types (IServiceProvider, IDisposable, the collection forms) are the same in every
// container.
//
// A container configuration (Configured.h) is a class with one such value:
//
//     struct FoundationIoc {
//         static constexpr IocCore::ContainerNames Names{"Foundation.Ioc", "Foundation", "ServiceProviderUtils"};
//     };
//
// Thread safety: an immutable value.

#include <string_view>

namespace IocCore {

struct ContainerNames {
    // The namespace of the container's own types: "Foundation.Ioc" gives "Foundation.Ioc.IServiceContainer".
    std::string_view ContainerNamespace;
    // The namespace of the display-name helper: "Foundation" gives "Foundation.TypeNameHelper".
    std::string_view HelperNamespace;
    // The class name of the message builders, in the container's namespace.
    std::string_view UtilitiesName;
};

} // namespace IocCore
