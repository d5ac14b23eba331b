#include "game/play/controls/StickInputRepository.h"

#include "game/play/controls/GrindControlMode.h"
#include "game/services/abtest/ControlModeExtension.h"
#include "runtime/Errors.h"

#include <algorithm>

namespace Brindle::Grinding::Input {

using Gx::Services::Ua::InputMode;

StickInputRepository& StickInputRepository::Instance() {
    static StickInputRepository* instance = new StickInputRepository(); // never replaced, never destroyed
    return *instance;
}

StickInputRepository::StickInputRepository() {
    Controls::GrindControlMode::Changed().Add([this] { RefreshMode(); });
    RefreshMode();
}

void StickInputRepository::Add(IStickInput& input) {
    auto& inputs = inputsMap[input.Mode()];
    if (std::find(inputs.begin(), inputs.end(), &input) != inputs.end()) {
        throw Runtime::InvalidOperationError("The stick input is registered already.");
    }
    inputs.push_back(&input);
    RefreshMode();
}

void StickInputRepository::Remove(IStickInput& input) {
    const auto found = inputsMap.find(input.Mode());
    if (found == inputsMap.end()) {
        throw Runtime::KeyNotFoundError("The given key was not present in the dictionary.");
    }
    auto& inputs = found->second;
    inputs.erase(std::remove(inputs.begin(), inputs.end(), &input), inputs.end());
    RefreshMode();
}

IStickInput* StickInputRepository::Input() const {
    if (!isActive) {
        return nullptr;
    }
    const auto found = inputsMap.find(activeInputMode);
    return found == inputsMap.end() || found->second.empty() ? nullptr : found->second.front();
}

void StickInputRepository::SetInputActive(bool newIsActive) {
    isActive = newIsActive;
}

void StickInputRepository::RefreshMode() {
    activeInputMode = Gx::Services::AbTest::ControlModeExtension::GetInputMode(Controls::GrindControlMode::Resolve());
    if (activeInputMode == InputMode::None) {
        activeInputMode = InputMode::InvisibleStick;
    }
    // A copy: showing or hiding a stick may register or remove sticks.
    const auto inputs = inputsMap;
    for (const auto& [mode, list] : inputs) {
        for (IStickInput* input : list) {
            if (input->Mode() == activeInputMode) {
                input->Show();
            } else {
                input->Hide();
            }
        }
    }
}

} // namespace Brindle::Grinding::Input
