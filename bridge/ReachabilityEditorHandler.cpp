#include "bridge/ReachabilityEditorHandler.h"

#include "bridge/ReachabilityEditor.h"
#include "runtime/Delay.h"
#include "runtime/Errors.h"

#include <chrono>
#include <cmath>

namespace Modules::Networking {

ReachabilityEditorHandler::ReachabilityEditorHandler() : state(std::make_shared<State>()) {}

ReachabilityEditorHandler::~ReachabilityEditorHandler() {
    StopChecking();
}

void ReachabilityEditorHandler::Initialize(ReachabilityEditor& reachability) {
    StopChecking();
    state = std::make_shared<State>();
    state->reachability = &reachability;
    state->applicationNetworkReachability = Engine::Application::internetReachability();
    cancellationTokenSource = std::make_unique<Runtime::CancellationTokenSource>();
    loop = CheckNetworkReachability(state, cancellationTokenSource->Token(), NetworkReachabilityCheckFrequency);
}

Engine::NetworkReachability ReachabilityEditorHandler::ApplicationNetworkReachability() const noexcept {
    return state->applicationNetworkReachability;
}

void ReachabilityEditorHandler::SetApplicationNetworkReachability(Engine::NetworkReachability value) {
    Set(*state, value);
}

void ReachabilityEditorHandler::Set(State& state, Engine::NetworkReachability value) {
    if (state.applicationNetworkReachability == value) {
        return;
    }
    state.applicationNetworkReachability = value;
    if (state.reachability != nullptr) {
        state.reachability->InternetReachabilityChanged(value);
    }
}

void ReachabilityEditorHandler::StopChecking() {
    // The loop keeps its own share of the state; without a source it reports nowhere.
    state->reachability = nullptr;
    if (cancellationTokenSource != nullptr) {
        cancellationTokenSource->Cancel();
    }
}

Runtime::Task<> ReachabilityEditorHandler::CheckNetworkReachability(std::shared_ptr<State> state,
                                                                    Runtime::CancellationToken token, float frequency) {
    const auto wait = std::chrono::milliseconds(static_cast<long long>(std::lround(frequency * 1000.0F)));
    while (!token.IsCancellationRequested()) {
        Set(*state, Engine::Application::internetReachability());
        co_await Runtime::Delay(wait, token);
    }
}

} // namespace Modules::Networking
