#pragma once
// IServiceFluentDescriptor<>: a fluent registration over type identities and plain objects (implementation
// type, instance and factory may all be set); IServiceFluentDescriptor<T>: one whose implementation type is T,
// with a typed instance and factory and no implementation-type step.

#include "runtime/Object.h"
#include "runtime/ioc/IFluentGeneral.h"
#include "runtime/ioc/IFluentImplementationFactory.h"
#include "runtime/ioc/IFluentImplementationInstance.h"
#include "runtime/ioc/IFluentImplementationType.h"

namespace IocCore {

template <class T = void>
class IServiceFluentDescriptor : public IFluentGeneral<IServiceFluentDescriptor<T>>,
                                 public IFluentImplementationInstance<IServiceFluentDescriptor<T>, T>,
                                 public IFluentImplementationFactory<IServiceFluentDescriptor<T>, T> {
protected:
    IServiceFluentDescriptor() = default;
    IServiceFluentDescriptor(const IServiceFluentDescriptor&) = default;
    IServiceFluentDescriptor(IServiceFluentDescriptor&&) = default;
    IServiceFluentDescriptor& operator=(const IServiceFluentDescriptor&) = default;
    IServiceFluentDescriptor& operator=(IServiceFluentDescriptor&&) = default;
    ~IServiceFluentDescriptor() = default;
};

template <>
class IServiceFluentDescriptor<void>
    : public IFluentGeneral<IServiceFluentDescriptor<void>>,
      public IFluentImplementationType<IServiceFluentDescriptor<void>>,
      public IFluentImplementationInstance<IServiceFluentDescriptor<void>, Runtime::Object>,
      public IFluentImplementationFactory<IServiceFluentDescriptor<void>, Runtime::Object> {
protected:
    IServiceFluentDescriptor() = default;
    IServiceFluentDescriptor(const IServiceFluentDescriptor&) = default;
    IServiceFluentDescriptor(IServiceFluentDescriptor&&) = default;
    IServiceFluentDescriptor& operator=(const IServiceFluentDescriptor&) = default;
    IServiceFluentDescriptor& operator=(IServiceFluentDescriptor&&) = default;
    ~IServiceFluentDescriptor() = default;
};

} // namespace IocCore
