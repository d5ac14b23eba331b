#pragma once
// IAppLifecycleHandler: what the host's lifecycle dispatcher calls on launch, resume, pause and quit.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

namespace Modules::Zellum {

class IAppLifecycleHandler : public virtual Runtime::Object {
public:
    virtual void OnAppLaunch() = 0;
    virtual void OnAppResume() = 0;
    virtual void OnAppPause() = 0;
    virtual void OnAppQuit() = 0;
};
BRINDLE_TYPE(IAppLifecycleHandler, "Modules.Zellum", "IAppLifecycleHandler", Interface);

} // namespace Modules::Zellum
