/*
 * Translates the engine's reachability into network statuses through a fixed map, both for direct
 * queries and for changes the polling handler finds.
 */
#include "bridge/ReachabilityEditor.h"

#include "bridge/ReachabilityEditorHandler.h"

#include <utility>

namespace Modules::Networking {

ReachabilityEditor::ReachabilityEditor(Setter setter)
    : Reachability(std::move(setter)),
      networkStatusByType{
          {Engine::NetworkReachability::NotReachable, NetworkStatus::NotReachable},
          {Engine::NetworkReachability::ReachableViaCarrierDataNetwork, NetworkStatus::ReachableViaWwan},
          {Engine::NetworkReachability::ReachableViaLocalAreaNetwork, NetworkStatus::ReachableViaWiFi}},
      handler(std::make_unique<ReachabilityEditorHandler>()) {
    // Runs last because the handler keeps a pointer to this object and its reports need the filled
    // map.
    handler->Initialize(*this);
}

// Defined here, where the handler's type is complete, as unique_ptr needs to delete it.
ReachabilityEditor::~ReachabilityEditor() = default;

NetworkStatus ReachabilityEditor::GetNetworkStatus() {
    return networkStatusByType.at(Engine::Application::internetReachability());
}

void ReachabilityEditor::InternetReachabilityChanged(Engine::NetworkReachability value) {
    ReportNetworkStatus(networkStatusByType.at(value));
}

} // namespace Modules::Networking
