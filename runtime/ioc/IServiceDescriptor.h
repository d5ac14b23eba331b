#pragma once
// IServiceDescriptor: what a registration says, as a container reads it when the registration is added: the
// lifetime, the implementation type (the registration's key), the abstractions it is bound to, and how its
// instance is obtained (a ready instance, a factory, or else the implementation type's constructors).
//
// Thread safety: as the implementation says; the container reads each property once, on the adding thread.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/ServiceBinding.h"
#include "runtime/ioc/ServiceFactory.h"
#include "runtime/ioc/ServiceLifetime.h"

#include <memory>
#include <vector>

namespace IocCore {

class IServiceDescriptor {
public:
    virtual ~IServiceDescriptor() = default;

    virtual ServiceLifetime Lifetime() const = 0;
    // The implementation type, or nullptr when the descriptor has none (a container refuses it).
    virtual const Runtime::TypeInfo* ImplementationType() const = 0;
    // The bindings in the order the registrant gave them.
    virtual std::vector<ServiceBinding> Bindings() const = 0;
    // A ready instance, or nullptr.
    virtual std::shared_ptr<Runtime::Object> ImplementationInstance() const = 0;
    // A factory, or an empty one.
    virtual ServiceFactory ImplementationFactory() const = 0;

protected:
    IServiceDescriptor() = default;
    IServiceDescriptor(const IServiceDescriptor&) = default;
    IServiceDescriptor(IServiceDescriptor&&) = default;
    IServiceDescriptor& operator=(const IServiceDescriptor&) = default;
    IServiceDescriptor& operator=(IServiceDescriptor&&) = default;
};

} // namespace IocCore
