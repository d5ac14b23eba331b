#pragma once
// Modules::Networking::ReachabilityEditorHandler: the polling loop of the desktop source (ReachabilityEditor.h).
// Initialize stores the source, takes the engine's current reachability as the value seen (without reporting it)
// and starts the loop: each turn it sets ApplicationNetworkReachability to the engine's value, which reports a
// different value to the source and ignores an equal one, then waits `frequency` seconds of the main thread's
// clock. StopChecking cancels the loop: a wait in progress ends at once and no further reading is made. The
// destructor stops it too.
//
// Thread safety: the main thread (the loop needs its dispatch context).

#include "engine/core/Application.h"
#include "runtime/CancellationToken.h"
#include "runtime/CancellationTokenSource.h"
#include "runtime/Task.h"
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
    // The loop's task (ended once the loop has stopped).
    const Runtime::Task<>& Loop() const noexcept { return loop; }

private:
    struct State {
        ReachabilityEditor* reachability = nullptr;
        Engine::NetworkReachability applicationNetworkReachability = Engine::NetworkReachability::NotReachable;
    };
    static Runtime::Task<> CheckNetworkReachability(std::shared_ptr<State> state, Runtime::CancellationToken token,
                                                    float frequency);
    static void Set(State& state, Engine::NetworkReachability value);

    std::shared_ptr<State> state;
    std::unique_ptr<Runtime::CancellationTokenSource> cancellationTokenSource;
    Runtime::Task<> loop;
};
BRINDLE_TYPE(ReachabilityEditorHandler, "Modules.Networking", "ReachabilityEditorHandler");

} // namespace Modules::Networking
