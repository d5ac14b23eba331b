#pragma once
// IServiceFluentDescriptor<>: a fluent registration over type identities and plain objects (implementation
// type, instance and factory may all be set); IServiceFluentDescriptor<T>: one whose implementation type is T,
// with a typed instance and factory and no implementation-type step.

#include "framework/ioc/core/IFluentGeneral.h"
#include "framework/ioc/core/IFluentImplementationFactory.h"
#include "framework/ioc/core/IFluentImplementationInstance.h"
#include "framework/ioc/core/IFluentImplementationType.h"
#include "runtime/Object.h"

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
