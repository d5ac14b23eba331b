#pragma once
// IAbTestData: the marker of the records whose members the A/B-test service fills by name from remote values.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

namespace Modules::General::Abstraction {

class IAbTestData : public virtual Runtime::Object {};
BRINDLE_TYPE(IAbTestData, "Modules.General.Abstraction", "IAbTestData", Interface);

} // namespace Modules::General::Abstraction
