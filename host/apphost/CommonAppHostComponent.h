#pragma once
// CommonAppHostComponent: the component on the host's persistent scene object "ZellumAppHost". The engine's
// application pause gives the host's ProcessAppPause, the resume ProcessAppResume, and the component's destruction
// ProcessAppQuit. It has no per-frame work and catches nothing (the engine's guard logs what its calls raise).
//
// Thread safety: the main thread only.

#include "engine/core/Behaviour.h"
#include "runtime/Reflection.h"

#include <memory>

namespace Modules::Zellum {

class CommonAppHost;

class CommonAppHostComponent final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(CommonAppHostComponent)

    const std::shared_ptr<CommonAppHost>& AppHost() const noexcept { return appHost_; }
    void SetAppHost(std::shared_ptr<CommonAppHost> host) { appHost_ = std::move(host); }

    BRINDLE_FIELDS(CommonAppHostComponent)

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    std::shared_ptr<CommonAppHost> appHost_;
};
BRINDLE_TYPE(CommonAppHostComponent, "Modules.Zellum", "CommonAppHostComponent");

} // namespace Modules::Zellum
