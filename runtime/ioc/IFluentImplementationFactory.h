/*
 * Adds one chainable step to a registration: the setter takes a typed factory and returns the
 * descriptor as TFluentInterface, so further steps can follow.
 */
#pragma once
// IFluentImplementationFactory<TFluentInterface, TServiceImplementation>: the fluent step that gives a factory
// of the resolving provider.

#include "runtime/ioc/ServiceFactory.h"

namespace IocCore {

template <class TFluentInterface, class TServiceImplementation> class IFluentImplementationFactory {
public:
    virtual TFluentInterface& SetImplementationFactory(TypedFactory<TServiceImplementation> implementationFactory) = 0;

protected:
    IFluentImplementationFactory() = default;
    IFluentImplementationFactory(const IFluentImplementationFactory&) = default;
    IFluentImplementationFactory(IFluentImplementationFactory&&) = default;
    IFluentImplementationFactory& operator=(const IFluentImplementationFactory&) = default;
    IFluentImplementationFactory& operator=(IFluentImplementationFactory&&) = default;
    // Protected and non-virtual: callers cannot delete a descriptor through this interface, so
    // destruction goes through the deriving class.
    ~IFluentImplementationFactory() = default;
};

} // namespace IocCore
