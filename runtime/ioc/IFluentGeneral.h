#pragma once
// IFluentGeneral<TFluentInterface>: the steps every fluent registration has: its lifetime, its bindings, and
// adding it to its container. Every step returns the descriptor as TFluentInterface, so that calls chain:
//
//     CreateService<Hud>(container).BindTo<IHud>().BindTo<IOverlay>().AsSingleton();
//
// AsSingleton, AsScoped and AsTransient (set the lifetime, then Apply) are the usual last step; they are members
// here so that they end a chain.
//
// Thread safety: a fluent descriptor belongs to the thread that builds it.

#include "runtime/TypeInfo.h"
#include "runtime/ioc/ServiceBinding.h"
#include "runtime/ioc/ServiceLifetime.h"

namespace IocCore {

template <class TFluentInterface> class IFluentGeneral {
public:
    virtual TFluentInterface& SetLifetime(ServiceLifetime lifetime) = 0;
    // Appends a binding to `abstractionType`.
    virtual TFluentInterface& BindTo(const Runtime::TypeInfo& abstractionType,
                                     ServiceBindingOptions bindingOptions = ServiceBindingOptions::Default) = 0;
    template <class TAbstraction>
    TFluentInterface& BindTo(ServiceBindingOptions bindingOptions = ServiceBindingOptions::Default) {
        return BindTo(Runtime::TypeOf<TAbstraction>(), bindingOptions);
    }
    // Completes the registration and adds it to the container, which copies it: later changes to this
    // descriptor do not reach the container. Every refusal of AddService comes out of here.
    virtual void Apply() = 0;

    void AsSingleton() { SetLifetime(ServiceLifetime::Singleton).Apply(); }
    void AsScoped() { SetLifetime(ServiceLifetime::Scoped).Apply(); }
    void AsTransient() { SetLifetime(ServiceLifetime::Transient).Apply(); }

protected:
    IFluentGeneral() = default;
    IFluentGeneral(const IFluentGeneral&) = default;
    IFluentGeneral(IFluentGeneral&&) = default;
    IFluentGeneral& operator=(const IFluentGeneral&) = default;
    IFluentGeneral& operator=(IFluentGeneral&&) = default;
    ~IFluentGeneral() = default;
};

} // namespace IocCore
