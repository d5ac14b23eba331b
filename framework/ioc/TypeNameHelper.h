#pragma once
// Foundation::TypeNameHelper: the readable type names of the game's container messages. See
// framework/ioc/core/TypeNameFormatter.h for the rules.

#include "framework/ioc/FoundationIocTraits.h"
#include "framework/ioc/core/TypeNameHelper.h"

namespace Foundation {

using TypeNameHelper = IocCore::TypeNameHelper<Ioc::FoundationIocTraits>;
using DisplayNameOptions = IocCore::DisplayNameOptions;

} // namespace Foundation
