#pragma once
// IFluentImplementationType<TFluentInterface>: the fluent step that names the implementation type.

#include "runtime/TypeInfo.h"
#include "runtime/ioc/ConstructorTable.h"

namespace IocCore {

template <class TFluentInterface> class IFluentImplementationType {
public:
    // By identity only: the type's constructors must be recorded (ConstructorTable::Register) for the container
    // to build it.
    virtual TFluentInterface& SetImplementationType(const Runtime::TypeInfo& implementationType) = 0;
    // Records TImplementation's constructors as well.
    template <class TImplementation> TFluentInterface& SetImplementationType() {
        ConstructorTable::Register<TImplementation>();
        return SetImplementationType(Runtime::TypeOf<TImplementation>());
    }

protected:
    IFluentImplementationType() = default;
    IFluentImplementationType(const IFluentImplementationType&) = default;
    IFluentImplementationType(IFluentImplementationType&&) = default;
    IFluentImplementationType& operator=(const IFluentImplementationType&) = default;
    IFluentImplementationType& operator=(IFluentImplementationType&&) = default;
    ~IFluentImplementationType() = default;
};

} // namespace IocCore
