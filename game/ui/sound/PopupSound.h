#pragma once
// PopupSound: the pop-up cue (on a pop-up's root in its template): "ui_popup_show" in its first frame and
// "ui_popup_hide" when it is destroyed, through the game's sounds service fetched from the hub when it wakes.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "game/services/feedback/ISoundsService.h"
#include "runtime/Reflection.h"

#include <memory>

namespace Brindle::Sounds {

class PopupSound final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(PopupSound)

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Gx::Services::ISoundsService> soundsService;

    BRINDLE_FIELDS(PopupSound)
};
BRINDLE_TYPE(PopupSound, "Brindle.Sounds", "PopupSound", Bases<Engine::Behaviour>);

} // namespace Brindle::Sounds
