/*
 * Turns the activity's visibility reports into a background event by negating the flag, so a
 * report of false reaches the handlers as true. Changes to the handler list run under one lock,
 * while delivery and the isInitialized query take none. The first accepted subscription makes the
 * hook to the activity, and it stays when handlers are removed.
 */
#include "bridge/QxApplicationStateRegister.h"

#include "bridge/QxActivity.h"

#include <atomic>
#include <mutex>

namespace Modules::General {

namespace {

struct RegisterState {
    std::mutex eventSubscriberLock;
    Runtime::ConcurrentEvent<bool> onApplicationEnteredBackground;
    std::atomic<bool> isInitialized{false};
};

RegisterState& State() {
    static RegisterState state;
    return state;
}

} // namespace

void QxApplicationStateRegister::AddOnApplicationEnteredBackground(const Handler& handler) {
    if (handler.IsEmpty()) {
        return;
    }
    RegisterState& state = State();
    // Held through the hook registration as well, so two first subscribers cannot both see the
    // flag false and hook twice.
    const std::lock_guard lock(state.eventSubscriberLock);
    state.onApplicationEnteredBackground.Add(handler);
    if (state.isInitialized.load()) {
        return;
    }
    try {
        QxActivity::AddOnChangeVisibleState(
            QxActivity::VisibleStateHandler(&QxApplicationStateRegister::ApplicationChangedState));
    } catch (...) {
        state.onApplicationEnteredBackground.Remove(handler);
        throw;
    }
    state.isInitialized.store(true);
}

void QxApplicationStateRegister::RemoveOnApplicationEnteredBackground(const Handler& handler) {
    RegisterState& state = State();
    const std::lock_guard lock(state.eventSubscriberLock);
    state.onApplicationEnteredBackground.Remove(handler);
}

void QxApplicationStateRegister::ApplicationChangedState(bool isVisible) {
    State().onApplicationEnteredBackground.Invoke(!isVisible);
}

bool QxApplicationStateRegister::isInitialized() {
    return State().isInitialized.load();
}

void QxApplicationStateRegister::ResetForTests() {
    RegisterState& state = State();
    const std::lock_guard lock(state.eventSubscriberLock);
    // The exchange clears the flag and tells whether a hook was made, so the removal is skipped
    // when no subscription ever succeeded.
    if (state.isInitialized.exchange(false)) {
        QxActivity::RemoveOnChangeVisibleState(
            QxActivity::VisibleStateHandler(&QxApplicationStateRegister::ApplicationChangedState));
    }
    state.onApplicationEnteredBackground.Clear();
}

} // namespace Modules::General
