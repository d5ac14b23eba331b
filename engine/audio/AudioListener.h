#pragma once
// AudioListener: where the game's ears are (usually on the game camera). Sources with a spatial blend above 0 are
// attenuated by their distance to the first enabled listener and panned by its right axis; without a listener
// every source sounds as if it stood at the listener (no attenuation).
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

namespace Engine {

class AudioListener final : public Behaviour {
public:
    BRINDLE_OBJECT(AudioListener)

    AudioListener() = default;

    // The first enabled listener, or nullptr.
    static AudioListener* Current() noexcept;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    BRINDLE_FIELDS(AudioListener)
};
BRINDLE_TYPE(AudioListener, "Engine", "AudioListener");

} // namespace Engine
