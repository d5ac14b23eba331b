#pragma once
// StickInputRepository: the one registry of grind sticks of the process (Instance(), made on the first call and
// never replaced). Sticks add themselves when they wake and remove themselves when destroyed; the repository keeps
// weak handles, so a stick that died without removing itself (its world ended) is skipped.
//
// RefreshMode() takes the control mode (GrindControlMode::Resolve(): the tuning override when one is set,
// else the A/B record's controlMode, the built-in InvisibleStick when there is none), maps it to the stick kind
// (ControlModeExtension::GetInputMode; None, and any value outside the table, become InvisibleStick) and shows every
// registered stick of that kind and hides every other. It runs when the repository is made, after every Add and Remove,
// and when the override changes (GrindControlMode::SetOverride calls it through IGrindControls::RefreshInput).
//
// Input() is the first registered stick of the active kind, or nullptr when input is switched off
// (SetInputActive(false)) or no stick of that kind is registered; the grind controls then stay idle.
//
// Failures: Add of a stick already registered -> Runtime::InvalidOperationError; Remove of a stick whose kind was
// never registered -> Runtime::KeyNotFoundError (a registered kind without that stick removes nothing).
//
// Thread: the main thread only.

#include "engine/core/Ref.h"
#include "game/play/controls/IStickInput.h"
#include "game/services/abtest/ControlMode.h"

#include <map>
#include <vector>

namespace Brindle::Grinding::Input {

class StickInputRepository final {
public:
    static StickInputRepository& Instance();

    void Add(IStickInput& input);
    void Remove(IStickInput& input);
    // The active stick, or nullptr (see above).
    IStickInput* Input() const;
    void SetInputActive(bool newIsActive) noexcept { isActive = newIsActive; }
    bool IsInputActive() const noexcept { return isActive; }
    void RefreshMode();

    Gx::Services::Ua::InputMode ActiveInputMode() const noexcept { return activeInputMode; }

    // For tests: forgets every stick, switches input on and refreshes the mode.
    void ResetForTests();

private:
    StickInputRepository();

    std::map<Gx::Services::Ua::InputMode, std::vector<Engine::Ref<IStickInput>>> inputsMap;
    Gx::Services::Ua::InputMode activeInputMode = Gx::Services::Ua::InputMode::InvisibleStick;
    bool isActive = true;
};

} // namespace Brindle::Grinding::Input
