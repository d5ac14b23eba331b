#pragma once
// AdsButtonInternetChecker (namespace Gx::Gui): the look of an ad button that follows the network. With a
// network (status ReachableViaWwan or ReachableViaWiFi) the available-internet icon shows and the button takes
// taps; without one the other icon shows and the button does not. The look is set when the component wakes and
// at every change of status while it is enabled (the handler delivers them on the main thread).
// SetDownloadingVideoState(true) swaps the button's normal look for the downloading one and makes it refuse taps;
// false swaps back and lets it take taps again.
//
// Thread: the main thread only.

#include "bridge/NetworkStatus.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "runtime/Reflection.h"

namespace Gx::Gui {

class AdsButtonInternetChecker final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(AdsButtonInternetChecker)

    static bool HasInternet();
    void SetDownloadingVideoState(bool isDownloading);

    Engine::Ref<Engine::Button> adsButton;
    Engine::Ref<Engine::GameObject> adsVisualButtonContainer;
    Engine::Ref<Engine::GameObject> downloadingAdsVisualButtonContainer;
    Engine::Ref<Engine::GameObject> availableInternetIcon;
    Engine::Ref<Engine::GameObject> unavailableInternetIcon;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnNetworkReachabilityStatusChanged(Modules::Networking::NetworkStatus status);
    void Refresh();

    BRINDLE_FIELDS(AdsButtonInternetChecker, BRINDLE_FIELD(adsButton), BRINDLE_FIELD(adsVisualButtonContainer),
                   BRINDLE_FIELD(downloadingAdsVisualButtonContainer), BRINDLE_FIELD(availableInternetIcon),
                   BRINDLE_FIELD(unavailableInternetIcon))
};
BRINDLE_TYPE(AdsButtonInternetChecker, "Gx.Gui", "AdsButtonInternetChecker", Bases<Engine::Behaviour>);

} // namespace Gx::Gui
