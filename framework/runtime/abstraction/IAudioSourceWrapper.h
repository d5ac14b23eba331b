#pragma once
// IAudioSourceWrapper: the handle of one playing sound, given out by ISoundManager::Play (as a weak engine
// handle to the component that plays it).

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

namespace Modules::General::Abstraction {

class IAudioSourceWrapper : public virtual Runtime::Object {};
BRINDLE_TYPE(IAudioSourceWrapper, "Modules.General.Abstraction", "IAudioSourceWrapper", Interface);

} // namespace Modules::General::Abstraction
