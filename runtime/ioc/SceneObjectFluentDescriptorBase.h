#pragma once
// SceneObjectFluentDescriptorBase<T, TFluentInterface, TSource>: what the containers' scene-object registrations
// share: the registration of an object of type T made by a source (TSource, the engine's
// Engine::ResourceObjectSource<T>, which says how the object is found and copied). Its factory makes each instance
// with a copy of the source as it was configured on Apply, so later changes to the descriptor do not change the
// registration, and the descriptor may go out of scope after Apply. When no implementation type is set it becomes
// T. An instance set with SetImplementationInstance is used before the factory (the container takes the instance
// first). A deriving descriptor may drop the factory with UseFactory(false) (the game's SetUseInstance).
//
// TSource has SetPath(std::string), SetReference(std::shared_ptr<T>), SetKeepReference(bool), SetInstantiate(bool)
// and std::shared_ptr<Runtime::Object> Create(), and is copyable.
//
// Thread safety: the descriptor belongs to the thread that builds it; the registration resolves where its source
// may be used.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/FluentDescriptorBase.h"
#include "runtime/ioc/ISceneObjectFluentSteps.h"
#include "runtime/ioc/IServiceContainer.h"
#include "runtime/ioc/IServiceProvider.h"
#include "runtime/ioc/ServiceBinding.h"
#include "runtime/ioc/ServiceFactory.h"
#include "runtime/ioc/ServiceLifetime.h"

#include <memory>
#include <string>
#include <utility>

namespace IocCore {

template <class T, class TFluentInterface, class TSource>
class SceneObjectFluentDescriptorBase : public FluentDescriptorBase, public TFluentInterface {
public:
    using Fluent = TFluentInterface;
    using IFluentGeneral<Fluent>::BindTo;

    Fluent& SetLifetime(ServiceLifetime lifetime) override {
        SetLifetimeField(lifetime);
        return *this;
    }
    Fluent& BindTo(const Runtime::TypeInfo& abstractionType,
                   ServiceBindingOptions bindingOptions = ServiceBindingOptions::Default) override {
        AddAbstraction(abstractionType, bindingOptions);
        return *this;
    }
    void Apply() override { ApplyToContainer(); }
    Fluent& SetImplementationInstance(std::shared_ptr<T> implementationInstance) override {
        SetImplementationInstanceField(std::move(implementationInstance));
        return *this;
    }
    Fluent& SetPathToResource(std::string pathToResource) override {
        source_.SetPath(std::move(pathToResource));
        return *this;
    }
    Fluent& SetReferenceToResource(std::shared_ptr<T> referenceToResource) override {
        source_.SetReference(std::move(referenceToResource));
        return *this;
    }
    Fluent& SetKeepReferenceToResource(bool keepReference) override {
        source_.SetKeepReference(keepReference);
        return *this;
    }
    Fluent& SetInstantiateOnDemand(bool instantiateOnBuild) override {
        source_.SetInstantiate(instantiateOnBuild);
        return *this;
    }

protected:
    explicit SceneObjectFluentDescriptorBase(IServiceContainer& container) : FluentDescriptorBase(container) {}

    // Whether Apply installs the source's factory (true until a deriving descriptor says otherwise).
    void UseFactory(bool useFactory) noexcept { useFactory_ = useFactory; }

private:
    void Build() override {
        if (ImplementationType() == nullptr) {
            SetImplementationTypeField(&Runtime::TypeOf<T>());
        }
        if (useFactory_) {
            auto source = std::make_shared<TSource>(source_);
            SetImplementationFactoryField(ServiceFactory(
                TypedFactory<Runtime::Object>([source](IServiceProvider&) { return source->Create(); })));
        } else {
            SetImplementationFactoryField(nullptr);
        }
    }

    TSource source_;
    bool useFactory_ = true;
};

} // namespace IocCore
