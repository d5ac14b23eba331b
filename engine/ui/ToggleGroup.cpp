/*
 * Tracks the registered toggles through handles and turns the others off when one comes on. Toggle
 * calls in to register, to announce that it is on and to ask whether any other is on; the group in
 * turn writes a toggle's flag directly or goes through its setters.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Engine {

BRINDLE_COMPONENT(ToggleGroup);

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    const Ref<Toggle> handle(toggle);
    // A toggle may register more than once, through SetGroup and again in OnEnable, but is listed
    // once.
    if (toggle != nullptr && std::find(toggles_.begin(), toggles_.end(), handle) == toggles_.end()) {
        toggles_.push_back(handle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)), toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // The loop runs over a copy because a listener may enable, disable or regroup toggles, which
    // changes toggles_ and would invalidate its iterators.
    const std::vector<Ref<Toggle>> toggles = toggles_;
    for (const Ref<Toggle>& handle : toggles) {
        Toggle* other = handle.Get();
        if (other == nullptr || other == toggle || !other->isOn()) {
            continue;
        }
        // Not through Set: the group itself turns them off, so its own rule does not hold them on.
        other->isOn_ = false;
        other->ShowGraphic();
        if (notify) {
            other->onValueChanged.Invoke(other, false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& handle) {
        // A handle that no longer resolves counts as off.
        const Toggle* toggle = handle.Get();
        return toggle != nullptr && toggle->isOn();
    });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& handle : toggles_) {
        Toggle* toggle = handle.Get();
        if (toggle != nullptr && toggle->isOn()) {
            on.push_back(toggle);
        }
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool old = allowSwitchOff;
    // Toggle::Set refuses to turn off the last toggle while this is false, so the rule is lifted
    // for the loop and the old setting put back afterwards.
    allowSwitchOff = true;
    const std::vector<Ref<Toggle>> toggles = toggles_;
    for (const Ref<Toggle>& handle : toggles) {
        if (Toggle* toggle = handle.Get()) {
            if (notify) {
                toggle->SetIsOn(false);
            } else {
                toggle->SetIsOnWithoutNotify(false);
            }
        }
    }
    allowSwitchOff = old;
}

void ToggleGroup::Start() {
    if (allowSwitchOff || AnyTogglesOn()) {
        return;
    }
    // The first toggle in registration order whose handle still resolves is turned on, and its
    // onValueChanged is raised.
    for (const Ref<Toggle>& handle : toggles_) {
        if (Toggle* toggle = handle.Get()) {
            toggle->SetIsOn(true);
            return;
        }
    }
}

} // namespace Engine
