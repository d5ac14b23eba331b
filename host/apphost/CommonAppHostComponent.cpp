#include "host/apphost/CommonAppHostComponent.h"

#include "host/apphost/CommonAppHost.h"

namespace Modules::Zellum {

void CommonAppHostComponent::OnApplicationPause(bool paused) {
    if (appHost_ == nullptr) {
        return;
    }
    if (paused) {
        appHost_->ProcessAppPause();
    } else {
        appHost_->ProcessAppResume();
    }
}

void CommonAppHostComponent::OnDestroy() {
    // Let go of the host first: the quit may detach it, and the component should not keep it alive after that.
    const std::shared_ptr<CommonAppHost> host = std::move(appHost_);
    if (host != nullptr) {
        host->ProcessAppQuit();
    }
}

} // namespace Modules::Zellum
