#pragma once
// Toggle: an on/off control. A click on an interactable toggle flips isOn. SetIsOn raises onValueChanged with the
// new value when the value changes (SetIsOnWithoutNotify does not); graphic (the check mark) is enabled exactly
// while on.
//
// In a ToggleGroup (set at run time with SetGroup, or from content) a toggle that turns on turns the group's
// others off; a toggle of a group that does not allow switching off stays on when it is the only one on (no event
// is raised then, as nothing changed). Joining a group while on turns the group's others off.
//
// Content fields: Selectable's, "isOn", "graphic", "group".
//
// Thread: the main thread only.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class ToggleGroup;

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    BRINDLE_OBJECT(Toggle)

    Toggle() = default;

    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const noexcept { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* value);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;

    BRINDLE_DERIVED_FIELDS(Toggle, Selectable, BRINDLE_STORED_FIELD("isOn", isOn_), BRINDLE_FIELD(graphic),
                           BRINDLE_STORED_FIELD("group", group_))
};
BRINDLE_TYPE(Toggle, "Engine.UI", "Toggle", Bases<Selectable>);

} // namespace Engine
