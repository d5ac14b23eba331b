#pragma once
// ButtonSound: the click cue of a button (on the button's object in its template). Each pointer click on the
// object plays "ui_button_click" through the game's sounds service for the click types Click and Back (None plays
// nothing), then, unless `haptic` is none, the configured haptic kind through the vibration service, which applies
// the player's switch and the rate limits. Both services are fetched from the service hub when it wakes.
// A UI button on the same object that did not take the press (disabled, not interactable, or under a canvas group
// that is not) leaves its click mute: the engine hands the click to every component of the object, and a cue for a
// touch that does nothing (an offer greyed out while offline, a skip button still fading in) would tell the player
// it worked. The press decides, not the click, since the button's own click handler may disable it first.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiFwd.h"
#include "engine/ui/events/EventHandlers.h"
#include "game/services/feedback/ISoundsService.h"
#include "game/services/feedback/IVibrationService.h"
#include "platform/haptics/HapticPlayer.h"
#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"

#include <memory>

namespace Brindle::Sounds {

enum class SoundButtonClickType { None = 0, Click = 1, Back = 2 };
BRINDLE_ENUM(SoundButtonClickType, "Brindle.Sounds", "SoundButtonClickType", None, Click, Back);

class ButtonSound final : public Engine::Behaviour,
                          public Engine::IPointerDownHandler,
                          public Engine::IPointerClickHandler {
public:
    BRINDLE_OBJECT(ButtonSound)

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    SoundButtonClickType clickType = SoundButtonClickType::Click;
    Platform::HapticType haptic = Platform::HapticType::LightImpact;

protected:
    void Awake() override;

private:
    std::shared_ptr<Gx::Services::ISoundsService> soundsService;
    std::shared_ptr<Gx::Services::IVibrationService> vibrationService;
    Engine::Ref<Engine::Button> button;
    // Whether the button on the object (if any) took the last press.
    bool pressTaken = true;

    BRINDLE_FIELDS(ButtonSound, BRINDLE_FIELD(clickType), BRINDLE_FIELD(haptic))
};
BRINDLE_TYPE(ButtonSound, "Brindle.Sounds", "ButtonSound", Bases<Engine::Behaviour>);

} // namespace Brindle::Sounds
