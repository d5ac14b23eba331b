#pragma once
// FoundationIoc: the configuration of the game's container (namespace Foundation.Ioc) over the core of
// runtime/ioc/: the names its own types print. See framework/ioc/Ioc.h.

#include "runtime/ioc/ContainerNames.h"

namespace Foundation::Ioc {

struct FoundationIoc {
    static constexpr IocCore::ContainerNames Names{"Foundation.Ioc", "Foundation", "ServiceProviderUtils"};
};

} // namespace Foundation::Ioc
