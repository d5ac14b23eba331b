#pragma once
// ISoundConfig: the settings of one sound, applied to the engine's clip when the sound is added.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Engine {
class AudioClip;
} // namespace Engine

namespace Modules::General::Abstraction {

class ISoundConfig : public virtual Runtime::Object {
public:
    virtual void Initialize(std::shared_ptr<Engine::AudioClip> currentClip) = 0;
};
BRINDLE_TYPE(ISoundConfig, "Modules.General.Abstraction", "ISoundConfig", Interface);

} // namespace Modules::General::Abstraction
