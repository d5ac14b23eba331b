#pragma once
// IFluentImplementationInstance<TFluentInterface, TServiceImplementation>: the fluent step that gives a ready
// instance (which is used before any factory or constructor).

#include <memory>

namespace IocCore {

template <class TFluentInterface, class TServiceImplementation> class IFluentImplementationInstance {
public:
    virtual TFluentInterface&
    SetImplementationInstance(std::shared_ptr<TServiceImplementation> implementationInstance) = 0;

protected:
    IFluentImplementationInstance() = default;
    IFluentImplementationInstance(const IFluentImplementationInstance&) = default;
    IFluentImplementationInstance(IFluentImplementationInstance&&) = default;
    IFluentImplementationInstance& operator=(const IFluentImplementationInstance&) = default;
    IFluentImplementationInstance& operator=(IFluentImplementationInstance&&) = default;
    ~IFluentImplementationInstance() = default;
};

} // namespace IocCore
