/*
 * Guards the process-wide slot of the active host and creates the default builder. A different
 * host can be attached only after the current one was detached, or the slot cleared by attaching
 * null.
 */
#include "host/apphost/AppHost.h"

#include "engine/core/Debug.h"
#include "host/apphost/CommonAppHostBuilder.h"
#include "host/apphost/IAppHostStorage.h"
#include "runtime/Errors.h"

namespace Modules::Zellum {

void AppHost::AttachAppHost(const std::shared_ptr<IAppHost>& host) {
    if (instance_ == host) {
        return;
    }
    if (instance_ != nullptr && host != nullptr) {
        throw Runtime::InvalidOperationError("Another application host is already active.");
    }
    instance_ = host;
}

void AppHost::DetachAppHost(const std::shared_ptr<IAppHost>& host) {
    if (instance_ == host) {
        instance_ = nullptr;
        return;
    }
    Engine::Debug::LogWarning("Failed to detach application host because it is not attached.");
}

std::shared_ptr<CommonAppHostBuilder> AppHost::CreateDefault() {
    auto builder = std::make_shared<CommonAppHostBuilder>();
    // Goes through the IAppHostStorage interface, so this code names no concrete storage type.
    IAppHostStorage::Installed().AddDefaultPlugin(*builder);
    return builder;
}

} // namespace Modules::Zellum
