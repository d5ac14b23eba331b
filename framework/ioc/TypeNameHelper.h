#pragma once
// Foundation::TypeNameHelper: the readable type names of the game's container messages. See
// runtime/ioc/TypeNameFormatter.h for the rules.

#include "framework/ioc/FoundationIoc.h"
#include "runtime/ioc/Configured.h"
#include "runtime/ioc/TypeNameFormatter.h"

namespace Foundation {

using TypeNameHelper = IocCore::Configured::TypeNameHelper<Ioc::FoundationIoc>;
using DisplayNameOptions = IocCore::DisplayNameOptions;

} // namespace Foundation
