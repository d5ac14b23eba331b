#pragma once
// IAppHostPluginsHubChunk: the plug-ins of one layer, in insertion order.

#include "host/apphost/IAppHostPlugin.h"

#include <memory>
#include <vector>

namespace Modules::Zellum {

class IAppHostPluginsHubChunk : public virtual Runtime::Object {
public:
    virtual AppHostLayer Layer() const = 0;
    virtual int Count() const = 0;
    // The first plug-in of exactly that concrete type, or none.
    virtual std::shared_ptr<IAppHostPlugin> Get(const Runtime::TypeInfo* type) const = 0;
    virtual const std::vector<std::shared_ptr<IAppHostPlugin>>& Plugins() const = 0;

    template <class T> std::shared_ptr<T> Get() const {
        return std::dynamic_pointer_cast<T>(Get(&Runtime::TypeOf<T>()));
    }
};
BRINDLE_TYPE(IAppHostPluginsHubChunk, "Modules.Zellum", "IAppHostPluginsHubChunk", Interface);

} // namespace Modules::Zellum
