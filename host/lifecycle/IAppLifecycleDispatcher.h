#pragma once
// IAppLifecycleDispatcher: the ordered registry of a host's lifecycle handlers (AppLifecycleDispatcher.h).

#include "host/lifecycle/IAppLifecycleHandlerDescriptor.h"

#include <memory>

namespace Modules::Zellum {

class IAppLifecycleDispatcher : public virtual Runtime::Object {
public:
    using Descriptor = std::shared_ptr<IAppLifecycleHandlerDescriptor>;
    using Handler = std::shared_ptr<IAppLifecycleHandler>;

    // The registered descriptors (deferred additions not counted).
    virtual int Count() const = 0;
    virtual void Add(const Descriptor& descriptor) = 0;
    virtual void Remove(const Descriptor& descriptor) = 0;
    virtual void Remove(const Handler& handler) = 0;
    virtual bool Contains(const Descriptor& descriptor) const = 0;
    virtual bool Contains(const Handler& handler) const = 0;
    // The first registered descriptor of that handler object, with true; none and false otherwise.
    virtual bool TryGetDescriptor(const Handler& handler, Descriptor& descriptor) const = 0;
};
BRINDLE_TYPE(IAppLifecycleDispatcher, "Modules.Zellum", "IAppLifecycleDispatcher", Interface);

} // namespace Modules::Zellum
