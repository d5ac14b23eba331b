#pragma once
// ToggleGroup: at most one of its toggles on at a time (Toggle.h). With allowSwitchOff off (the default) the
// last toggle on cannot be turned off by a click, and when the group starts with toggles of which none is on,
// the first turns on.
//
// Content fields: "allowSwitchOff".
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <vector>

namespace Engine {

class Toggle;

class ToggleGroup final : public Behaviour {
public:
    BRINDLE_OBJECT(ToggleGroup)

    ToggleGroup() = default;

    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle of the group off (raising their events when notify).
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

protected:
    void Start() override;

private:
    std::vector<Ref<Toggle>> toggles_;

    BRINDLE_FIELDS(ToggleGroup, BRINDLE_FIELD(allowSwitchOff))
};
BRINDLE_TYPE(ToggleGroup, "Engine.UI", "ToggleGroup");

} // namespace Engine
