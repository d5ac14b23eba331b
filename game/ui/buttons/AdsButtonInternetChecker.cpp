/*
 * Keeps an ad button's icons and its readiness for taps in step with the network status. Waking
 * and each delivered status change lead to Refresh, which asks HasInternet and writes the whole
 * look again, while SetDownloadingVideoState swaps the two button looks when called from outside.
 */
#include "game/ui/buttons/AdsButtonInternetChecker.h"

#include "bridge/ReachabilityHandler.h"
#include "engine/assets/ComponentRegistry.h"

BRINDLE_COMPONENT(Gx::Gui::AdsButtonInternetChecker);

namespace Gx::Gui {

namespace {

// An unassigned reference is skipped, so a template may leave out an icon or a container.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool value) {
    if (Engine::GameObject* target = object.Get()) {
        target->SetActive(value);
    }
}

} // namespace

// A status other than these two counts as no network.
bool AdsButtonInternetChecker::HasInternet() {
    const Modules::Networking::NetworkStatus status =
        Modules::Networking::ReachabilityHandler::Instance().NetworkStatus();
    return status == Modules::Networking::NetworkStatus::ReachableViaWwan ||
           status == Modules::Networking::NetworkStatus::ReachableViaWiFi;
}

void AdsButtonInternetChecker::Awake() {
    Refresh();
}

void AdsButtonInternetChecker::OnEnable() {
    Modules::Networking::ReachabilityHandler::Instance().AddNetworkReachabilityStatusChanged(
        {this, &AdsButtonInternetChecker::OnNetworkReachabilityStatusChanged});
}

// Names the same object and method as OnEnable, which is how the handler can tell which listener
// to drop.
void AdsButtonInternetChecker::OnDisable() {
    Modules::Networking::ReachabilityHandler::Instance().RemoveNetworkReachabilityStatusChanged(
        {this, &AdsButtonInternetChecker::OnNetworkReachabilityStatusChanged});
}

// The delivered status is ignored: Refresh reads the handler's current one, so HasInternet stays
// the single rule.
void AdsButtonInternetChecker::OnNetworkReachabilityStatusChanged(Modules::Networking::NetworkStatus /*status*/) {
    Refresh();
}

void AdsButtonInternetChecker::Refresh() {
    const bool hasInternet = HasInternet();
    SetActive(availableInternetIcon, hasInternet);
    SetActive(unavailableInternetIcon, !hasInternet);
    if (Engine::Button* button = adsButton.Get()) {
        button->SetInteractable(hasInternet);
    }
}

void AdsButtonInternetChecker::SetDownloadingVideoState(bool isDownloading) {
    SetActive(adsVisualButtonContainer, !isDownloading);
    SetActive(downloadingAdsVisualButtonContainer, isDownloading);
    if (Engine::Button* button = adsButton.Get()) {
        button->SetInteractable(!isDownloading);
    }
}

} // namespace Gx::Gui
