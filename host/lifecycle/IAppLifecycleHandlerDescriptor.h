#pragma once
// IAppLifecycleHandlerDescriptor: a handler with the layer and order that place it in the dispatcher's walks.

#include "host/lifecycle/AppHostLayer.h"
#include "host/lifecycle/IAppLifecycleHandler.h"

#include <cstdint>
#include <memory>

namespace Modules::Zellum {

class IAppLifecycleHandlerDescriptor : public virtual Runtime::Object {
public:
    virtual const std::shared_ptr<IAppLifecycleHandler>& Handler() const = 0;
    virtual AppHostLayer Layer() const = 0;
    virtual std::int32_t Order() const = 0;
};
BRINDLE_TYPE(IAppLifecycleHandlerDescriptor, "Modules.Zellum", "IAppLifecycleHandlerDescriptor", Interface);

} // namespace Modules::Zellum
