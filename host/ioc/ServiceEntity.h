#pragma once
// Modules::Zellum::Ioc::ServiceEntity: the host's copy of a registration (the core's ServiceEntity, whose
// registration fields it reads) with the checks a caller may run on it before adding it. Adding a registration
// does not run them; the container keeps its own entities.
//
//     ServiceEntity entity(descriptor);
//     entity.Validate();   // throws on the first problem, in the order below
//
// Thread safety: as the core's ServiceEntity; Validate only reads.

#include "runtime/ioc/IServiceDescriptor.h"
#include "runtime/ioc/ServiceEntity.h"

namespace Modules::Zellum::Ioc {

class ServiceEntity final : public IocCore::ServiceEntity {
public:
    using IocCore::ServiceEntity::ServiceEntity;

    // The checks, in this order:
    //   1. no implementation type: ArgumentNullError("ImplementationType");
    //   2. no binding: ArgumentError "Bindings is null or empty." (a binding without a type:
    //      ArgumentNullError("Type"));
    //   3. with an instance: an instance of a class the implementation type is not assignable from gives
    //      InvalidCastError "A service type '{0}' is not assignable from service implementation type '{1}'.",
    //      a factory as well InvalidOperationError "Ambiguous between ImplementationInstance and
    //      ImplementationFactory.", a lifetime other than Singleton InvalidOperationError "A service
    //      implementation defined by ImplementationInstance can only be a singleton.";
    //   4. without instance and factory: an implementation type that is no class (an interface, a value type, a
    //      generic parameter), is abstract or is an open generic definition gives ArgumentError "Cannot
    //      instantiate implementation type '{0}'." with its full name;
    //   5. a binding whose abstraction is not assignable from the implementation type gives InvalidCastError "A
    //      service of type '{0}' cannot be resolved by type '{1}'. Ensure the service of type '{0}' inherits all
    //      required abstractions.".
    // Types are named by their display names, except in 4.
    void Validate() const;
};

} // namespace Modules::Zellum::Ioc
