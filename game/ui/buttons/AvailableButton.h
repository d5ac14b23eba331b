#pragma once
// AvailableButton (namespace Gx::Gui): a button with two looks, available and not. Available = true shows
// `availableButton`'s object and takes its animation controller back to its default state; false shows
// `nonAvailableButton`'s object instead. It starts unavailable when it wakes. Text writes both labels. While
// enabled, a click on the available button raises OnClick; the other button raises nothing.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "runtime/Event.h"
#include "runtime/Reflection.h"

#include <string>

namespace Gx::Gui {

class AvailableButton final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(AvailableButton)

    void SetAvailable(bool value);
    void SetText(const std::string& value);
    Runtime::Event<>& OnClick() noexcept { return onClick; }

    Engine::Ref<Engine::Button> availableButton;
    Engine::Ref<Engine::Button> nonAvailableButton;
    Engine::Ref<Engine::Text> availableLabel;
    Engine::Ref<Engine::Text> nonAvailableLabel;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AvailableButton_OnClick();

    Runtime::Event<> onClick;

    BRINDLE_FIELDS(AvailableButton, BRINDLE_FIELD(availableButton), BRINDLE_FIELD(nonAvailableButton),
                   BRINDLE_FIELD(availableLabel), BRINDLE_FIELD(nonAvailableLabel))
};
BRINDLE_TYPE(AvailableButton, "Gx.Gui", "AvailableButton", Bases<Engine::Behaviour>);

} // namespace Gx::Gui
