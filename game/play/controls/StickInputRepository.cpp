/*
 * Groups the registered sticks by kind and decides which of them are visible and which one answers
 * to the grind controls. Add and Remove both end in RefreshMode, which works out the active kind
 * again, caches it and shows or hides the sticks to match. Input reads that cached kind, so a
 * change of control mode reaches its callers after the next RefreshMode and not before.
 */
#include "game/play/controls/StickInputRepository.h"

#include "game/play/grinding/GrindControlMode.h"
#include "game/services/abtest/ControlModeExtension.h"
#include "game/services/helpers/MissingKey.h"
#include "runtime/Errors.h"

#include <algorithm>

namespace Brindle::Grinding::Input {

using Gx::Services::Ua::InputMode;

StickInputRepository& StickInputRepository::Instance() {
    static StickInputRepository instance;
    return instance;
}

StickInputRepository::StickInputRepository() {
    RefreshMode();
}

void StickInputRepository::Add(IStickInput& input) {
    const Engine::Ref<IStickInput> handle(&input);
    // The index creates the kind's list on first use. The list stays when its last stick leaves,
    // so a second Remove of the same stick finds the kind and erases nothing.
    std::vector<Engine::Ref<IStickInput>>& inputs = inputsMap[input.Mode()];
    if (std::find(inputs.begin(), inputs.end(), handle) != inputs.end()) {
        throw Runtime::InvalidOperationError("The stick input is already registered.");
    }
    inputs.push_back(handle);
    RefreshMode();
}

void StickInputRepository::Remove(IStickInput& input) {
    const auto found = inputsMap.find(input.Mode());
    if (found == inputsMap.end()) {
        // This call must not return: found is end() here and is dereferenced just below.
        Gx::HelperClasses::ThrowMissingKey(input.Mode());
    }
    std::vector<Engine::Ref<IStickInput>>& inputs = found->second;
    const auto at = std::find(inputs.begin(), inputs.end(), Engine::Ref<IStickInput>(&input));
    if (at != inputs.end()) {
        inputs.erase(at);
    }
    RefreshMode();
}

IStickInput* StickInputRepository::Input() const {
    if (!isActive) {
        return nullptr;
    }
    const auto found = inputsMap.find(activeInputMode);
    if (found == inputsMap.end()) {
        return nullptr;
    }
    // A stick whose world ended without removing it reads as none and is passed over.
    for (const Engine::Ref<IStickInput>& input : found->second) {
        if (IStickInput* live = input.Get()) {
            return live;
        }
    }
    return nullptr;
}

void StickInputRepository::RefreshMode() {
    const auto controlMode = GrindControlMode::Resolve();
    const InputMode mode = Gx::Services::AbTest::ControlModeExtension::GetInputMode(controlMode);
    activeInputMode = mode == InputMode::None ? InputMode::InvisibleStick : mode;
    // Show and Hide run enable and disable steps, and activating an object may wake a stick that then adds itself:
    // the walk goes over a copy of the handles taken before it.
    std::vector<Engine::Ref<IStickInput>> all;
    for (const auto& entry : inputsMap) {
        all.insert(all.end(), entry.second.begin(), entry.second.end());
    }
    for (const Engine::Ref<IStickInput>& input : all) {
        if (IStickInput* live = input.Get()) {
            // Compared with the field, not with a local copy: when Show makes a waking stick add
            // itself, a nested refresh finishes first and this walk goes on with its result. A
            // stick can then be shown twice in a row, so Show and Hide must bear repeated calls.
            if (live->Mode() == activeInputMode) {
                live->Show();
            } else {
                live->Hide();
            }
        }
    }
}

void StickInputRepository::ResetForTests() {
    // The handles are dropped without hiding their sticks; the refresh below then walks an empty
    // map and just picks the kind again.
    inputsMap.clear();
    isActive = true;
    RefreshMode();
}

} // namespace Brindle::Grinding::Input
