#pragma once
// AppHost: the one active application host of the process, and the default builder.
//
// AttachAppHost: nothing when `host` is already active; InvalidOperationError "Another application host is
// already active." when another host is (nothing changes); otherwise `host` becomes the active one (attaching none
// clears it). DetachAppHost: when `host` is the active one (none counts as equal to none), there is none active
// any more; otherwise the warning "Failed to detach application host because it is not attached." goes to the
// engine's log and nothing changes. CreateDefault: a new CommonAppHostBuilder with the storage service plug-in.
//
// Thread safety: the main thread only.

#include "host/apphost/AppHostFwd.h"

#include <memory>

namespace Modules::Zellum {

class AppHost {
public:
    AppHost() = delete;

    static std::shared_ptr<IAppHost> Instance() { return instance_; }
    static void AttachAppHost(const std::shared_ptr<IAppHost>& host);
    static void DetachAppHost(const std::shared_ptr<IAppHost>& host);
    static std::shared_ptr<CommonAppHostBuilder> CreateDefault();

private:
    static inline std::shared_ptr<IAppHost> instance_;
};

} // namespace Modules::Zellum
