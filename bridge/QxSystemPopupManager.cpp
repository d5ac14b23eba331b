/*
 * Keeps the popup service's state and the button actions waiting to be reported. The show and hide
 * requests only check that Initialize has run and ignore their arguments, so they neither localize
 * texts nor store callbacks. An action's path runs through the helpers instead: CheckCallback
 * stores it and returns an id, and PopUpManagerCallback takes it out by that id and runs it.
 */
#include "bridge/QxSystemPopupManager.h"

#include "runtime/Errors.h"
#include "runtime/Guid.h"

#include <map>
#include <mutex>
#include <utility>

namespace {

// The mutex guards all the other fields. It is not recursive, so code holding it must not call a
// method that locks it again.
struct PopupState {
    std::mutex mutex;
    bool initialized = false;
    std::map<std::string, QxSystemPopupManager::Action> sendersCallback;
    std::shared_ptr<ILocalizationManager> localizationManager;
};

PopupState& State() {
    static PopupState state;
    return state;
}

} // namespace

void QxSystemPopupManager::Initialize(std::shared_ptr<ILocalizationManager> manager) {
    PopupState& state = State();
    const std::lock_guard lock(state.mutex);
    if (state.initialized) {
        return;
    }
    // Only the first manager is kept. A null one also counts as initialized, so a later call
    // cannot supply a real one.
    state.localizationManager = std::move(manager);
    state.initialized = true;
}

bool QxSystemPopupManager::initialized() {
    PopupState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.initialized;
}

void QxSystemPopupManager::ShowPopupWithoutButtons(const std::string& /*title*/, const std::string& /*message*/) {
    CheckInitialization();
}

void QxSystemPopupManager::HidePopupWithoutButtons() {
    CheckInitialization();
}

void QxSystemPopupManager::ShowPopUp(const std::string& /*title*/, const std::string& /*message*/,
                                     const std::string& /*buttonTitle*/, const Action& /*callback*/) {
    CheckInitialization();
}

void QxSystemPopupManager::ShowPopUpWithTwoButtons(const std::string& /*title*/, const std::string& /*message*/,
                                                   const std::string& /*firstButtonTitle*/,
                                                   const std::string& /*secondButtonTitle*/,
                                                   const Action& /*firstButtonCallback*/,
                                                   const Action& /*secondButtonCallback*/, bool /*isVerticalLayout*/) {
    CheckInitialization();
}

void QxSystemPopupManager::CheckInitialization() {
    // initialized() takes the lock itself, so this check must be called without holding it.
    if (!initialized()) {
        throw Runtime::InvalidOperationError(NoLocalizationManagerText);
    }
}

std::string QxSystemPopupManager::CheckText(const std::string& value) {
    if (value.empty()) {
        return "";
    }
    // The shared pointer is copied under the lock and used after it, so localization runs unlocked
    // and the manager stays alive even if a reset drops it meanwhile. Before Initialize the
    // pointer is null and the text comes back unchanged.
    std::shared_ptr<ILocalizationManager> manager;
    {
        PopupState& state = State();
        const std::lock_guard lock(state.mutex);
        manager = state.localizationManager;
    }
    return manager != nullptr ? manager->LocalizedStringOrSource(value) : value;
}

std::string QxSystemPopupManager::CheckCallback(const Action& callback) {
    if (callback.IsEmpty()) {
        return "";
    }
    std::string id = Runtime::Guid::NewGuid().ToString();
    PopupState& state = State();
    const std::lock_guard lock(state.mutex);
    // The entry stays until its id is reported or the state is reset.
    state.sendersCallback.emplace(id, callback);
    return id;
}

void QxSystemPopupManager::PopUpManagerCallback(const std::string& callbackName) {
    if (callbackName.empty()) {
        return;
    }
    Action action;
    {
        PopupState& state = State();
        const std::lock_guard lock(state.mutex);
        const auto found = state.sendersCallback.find(callbackName);
        if (found == state.sendersCallback.end()) {
            return;
        }
        // Taken out before it runs, so that the id fires at most once even when reported twice at once.
        action = std::move(found->second);
        state.sendersCallback.erase(found);
    }
    if (!action.IsEmpty()) {
        // Runs after the lock is released, so the action may itself call CheckCallback or show
        // another popup without deadlocking.
        action();
    }
}

void QxSystemPopupManager::ResetForTests() {
    PopupState& state = State();
    const std::lock_guard lock(state.mutex);
    state.initialized = false;
    state.sendersCallback.clear();
    // With the flag and the manager both cleared, the next Initialize can keep a new manager.
    state.localizationManager = nullptr;
}
