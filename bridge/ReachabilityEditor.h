#pragma once
// Modules::Networking::ReachabilityEditor: the desktop source of the network status, from the engine's own
// reachability value (Engine::Application::internetReachability), which its polling loop
// (ReachabilityEditorHandler.h) reads once a second; nothing in the game makes it (the game uses the plug-in's
// source). NetworkStatusByType maps the engine's values: not reachable to NotReachable, the carrier data network
// to ReachableViaWwan, the local area network to ReachableViaWiFi.
//
// Thread safety: the main thread (its loop runs on the main thread's dispatch context).

#include "bridge/NetworkStatus.h"
#include "bridge/Reachability.h"
#include "engine/core/Application.h"
#include "runtime/TypeInfo.h"

#include <map>
#include <memory>

namespace Modules::Networking {

class ReachabilityEditorHandler;

class ReachabilityEditor final : public Reachability {
public:
    // Fills the map, stores the setter and starts the polling loop.
    explicit ReachabilityEditor(Setter setter);
    ~ReachabilityEditor() override;

    NetworkStatus GetNetworkStatus() override;
    // Reports the mapped value through the setter.
    void InternetReachabilityChanged(Engine::NetworkReachability value);

    const std::map<Engine::NetworkReachability, NetworkStatus>& NetworkStatusByType() const noexcept {
        return networkStatusByType;
    }
    ReachabilityEditorHandler& Handler() noexcept { return *handler; }

private:
    std::map<Engine::NetworkReachability, NetworkStatus> networkStatusByType;
    std::unique_ptr<ReachabilityEditorHandler> handler;
};
BRINDLE_TYPE(ReachabilityEditor, "Modules.Networking", "ReachabilityEditor", Bases<Reachability>);

} // namespace Modules::Networking
