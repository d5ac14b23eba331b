#pragma once
// Modules::Networking::ReachabilityEditorHandler: the polling loop of the desktop source (ReachabilityEditor.h).
// Initialize stores the source, takes the engine's current reachability as the value seen (without reporting it)
// and starts the loop: every `frequency` seconds of unscaled time (a repeating call of the main-thread scheduler)
// it sets ApplicationNetworkReachability to the engine's value, which reports a different value to the source and
// ignores an equal one. StopChecking cancels the loop: the wait in progress ends and no further reading is made.
// The destructor stops it too.
//
// Thread safety: the main thread (the loop runs in the scheduler's frame update).

#include "engine/core/Application.h"
#include "runtime/CancellationToken.h"
#include "runtime/CancellationTokenSource.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Modules::Networking {

class ReachabilityEditor;

class ReachabilityEditorHandler final {
public:
    static constexpr float NetworkReachabilityCheckFrequency = 1.0F;

    ReachabilityEditorHandler();
    ~ReachabilityEditorHandler();
    ReachabilityEditorHandler(const ReachabilityEditorHandler&) = delete;
    ReachabilityEditorHandler& operator=(const ReachabilityEditorHandler&) = delete;

    void Initialize(ReachabilityEditor& reachability);

    Engine::NetworkReachability ApplicationNetworkReachability() const noexcept;
    // A different value is stored and reported to the source; an equal one does nothing.
    void SetApplicationNetworkReachability(Engine::NetworkReachability value);

    void StopChecking();
    // Whether the loop runs.
    bool IsChecking() const noexcept;

private:
    struct State {
        ReachabilityEditor* reachability = nullptr;
        Engine::NetworkReachability applicationNetworkReachability = Engine::NetworkReachability::NotReachable;
    };
    // Starts the repeating reading; it stops when `token` is cancelled or the state is released.
    static void CheckNetworkReachability(const std::shared_ptr<State>& state, const Runtime::CancellationToken& token,
                                         float frequency);
    static void Set(State& state, Engine::NetworkReachability value);

    std::shared_ptr<State> state;
    std::unique_ptr<Runtime::CancellationTokenSource> cancellationTokenSource;
};
BRINDLE_TYPE(ReachabilityEditorHandler, "Modules.Networking", "ReachabilityEditorHandler");

} // namespace Modules::Networking
