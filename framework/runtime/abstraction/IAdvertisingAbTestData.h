#pragma once
// IAdvertisingAbTestData: the marker of the A/B-test records that the advertising manager reads.

#include "framework/runtime/abstraction/IAbTestData.h"
#include "runtime/TypeInfo.h"

namespace Modules::General::Abstraction {

class IAdvertisingAbTestData : public virtual IAbTestData {};
BRINDLE_TYPE(IAdvertisingAbTestData, "Modules.General.Abstraction", "IAdvertisingAbTestData", Interface,
             Bases<IAbTestData>);

} // namespace Modules::General::Abstraction
