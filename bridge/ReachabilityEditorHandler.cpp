/*
 * Polls the engine's reachability through a repeating scheduler call and tells the source when the
 * value differs from the last one seen. The value and the source pointer live in a shared State,
 * which the scheduled callback holds weakly, so a late call can detect that the handler is gone.
 * Initialize must run before polling starts, and may be repeated to start over.
 */
#include "bridge/ReachabilityEditorHandler.h"

#include "bridge/ReachabilityEditor.h"
#include "framework/runtime/Scheduler.h"

namespace Modules::Networking {

ReachabilityEditorHandler::ReachabilityEditorHandler() : state(std::make_shared<State>()) {}

ReachabilityEditorHandler::~ReachabilityEditorHandler() {
    StopChecking();
}

void ReachabilityEditorHandler::Initialize(ReachabilityEditor& reachability) {
    StopChecking();
    // A new State separates this run from the last: a leftover callback refers to the old one,
    // whose source is already null.
    state = std::make_shared<State>();
    state->reachability = &reachability;
    // Taken before scheduling, so the first tick compares with a real reading and not with the
    // default NotReachable.
    state->applicationNetworkReachability = Engine::Application::internetReachability();
    cancellationTokenSource = std::make_unique<Runtime::CancellationTokenSource>();
    CheckNetworkReachability(state, cancellationTokenSource->Token(), NetworkReachabilityCheckFrequency);
}

Engine::NetworkReachability ReachabilityEditorHandler::ApplicationNetworkReachability() const noexcept {
    return state->applicationNetworkReachability;
}

void ReachabilityEditorHandler::SetApplicationNetworkReachability(Engine::NetworkReachability value) {
    Set(*state, value);
}

void ReachabilityEditorHandler::Set(State& state, Engine::NetworkReachability value) {
    // With NotReachable held, readings of NotReachable, NotReachable and
    // ReachableViaLocalAreaNetwork cause one report, at the third.
    if (state.applicationNetworkReachability == value) {
        return;
    }
    // Stored before the report, so a listener that reads the value or sets the same one again sees
    // no further change.
    state.applicationNetworkReachability = value;
    if (state.reachability != nullptr) {
        state.reachability->InternetReachabilityChanged(value);
    }
}

void ReachabilityEditorHandler::StopChecking() {
    // A reading already under way finds no source and reports nowhere.
    state->reachability = nullptr;
    // Makes repeated stops harmless, including the destructor's after an explicit one, and covers
    // a handler that was never initialised.
    if (cancellationTokenSource != nullptr && !cancellationTokenSource->IsCancellationRequested()) {
        cancellationTokenSource->Cancel();
        if (Scheduler* scheduler = Scheduler::InstanceIfExist()) {
            scheduler->UnscheduleAllMethodForTarget(SchedulerTarget(state));
        }
    }
}

bool ReachabilityEditorHandler::IsChecking() const noexcept {
    return cancellationTokenSource != nullptr && !cancellationTokenSource->IsCancellationRequested();
}

void ReachabilityEditorHandler::CheckNetworkReachability(const std::shared_ptr<State>& state,
                                                         const Runtime::CancellationToken& token, float frequency) {
    // A strong capture would let the scheduled callback keep the State alive after the handler has
    // gone.
    const std::weak_ptr<State> weak = state;
    Scheduler* scheduler = Scheduler::Instance();
    const SchedulerTarget target(state);
    scheduler->ScheduleMethod(target, Scheduler::Callback([weak, token, target] {
                                  const std::shared_ptr<State> held = weak.lock();
                                  // Either condition ends the repetition: the callback removes its
                                  // own target from the scheduler and returns before taking a
                                  // reading.
                                  if (held == nullptr || token.IsCancellationRequested()) {
                                      if (Scheduler* current = Scheduler::InstanceIfExist()) {
                                          current->UnscheduleAllMethodForTarget(target);
                                      }
                                      return;
                                  }
                                  Set(*held, Engine::Application::internetReachability());
                              }),
                              frequency, true);
}

} // namespace Modules::Networking
