#pragma once
// ButtonVibration: while enabled, each click of its button (the first UI button on its object or below it, found
// when it wakes) plays `hapticType` through the vibration service from the service hub, which holds it back
// while haptics are switched off in the settings and applies the rate limits.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiFwd.h"
#include "game/services/feedback/IVibrationService.h"
#include "platform/haptics/HapticPlayer.h"
#include "runtime/Reflection.h"

#include <memory>

class ButtonVibration final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(ButtonVibration)

    Platform::HapticType hapticType = Platform::HapticType::LightImpact;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    std::shared_ptr<Gx::Services::IVibrationService> vibrations;
    Engine::Ref<Engine::Button> button;

    BRINDLE_FIELDS(ButtonVibration, BRINDLE_FIELD(hapticType))
};
BRINDLE_TYPE(ButtonVibration, "", "ButtonVibration", Bases<Engine::Behaviour>);
