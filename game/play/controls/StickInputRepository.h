#pragma once
// StickInputRepository: the one registry of the grind's touch sticks in the process (Instance(), made on the first
// request and never replaced). Sticks register themselves while they exist (Add when they wake, Remove when they
// are destroyed); the repository shows the sticks of the active input mode and hides the others, and hands the
// first registered stick of that mode to the grind controls (Input()).
//
// Input(): none while the repository is inactive (SetInputActive(false)) or no stick of the active mode is
// registered; the controls then stay idle. RefreshMode(): the active mode follows the control mode
// (ControlModeExtension::GetInputMode; None becomes InvisibleStick), then every registered stick is shown when its
// Mode is the active one and hidden otherwise; it runs when the repository is made, after every Add and Remove and
// whenever the control mode changes. Adding a stick twice fails with Runtime::InvalidOperationError; removing one
// of a mode never registered fails with Runtime::KeyNotFoundError.
//
// Thread: the main thread only.

#include "game/play/controls/IStickInput.h"

#include <map>
#include <vector>

namespace Brindle::Grinding::Input {

class StickInputRepository final {
public:
    static StickInputRepository& Instance();

    void Add(IStickInput& input);
    void Remove(IStickInput& input);
    IStickInput* Input() const;
    void SetInputActive(bool newIsActive);
    void RefreshMode();
    Gx::Services::Ua::InputMode ActiveInputMode() const noexcept { return activeInputMode; }

private:
    StickInputRepository();

    std::map<Gx::Services::Ua::InputMode, std::vector<IStickInput*>> inputsMap;
    Gx::Services::Ua::InputMode activeInputMode = Gx::Services::Ua::InputMode::None;
    bool isActive = true;
};

} // namespace Brindle::Grinding::Input
