#pragma once
// SceneObjectFluentDescriptor<T>: registers an engine object of type T loaded from the engine's resources (T is
// what Resources::Load<T> gives: a Template, a data asset, ...). Its factory takes the reference when it is set
// and not destroyed, else loads T from the path (and keeps it as the reference when keep reference is on); then
// it returns a new copy placed in the scene when instantiate is on (the default), else the object itself. When
// no implementation type is set it becomes T. SetUseInstance drops the factory so that a set instance is the
// registration. CreateSceneObjectService<T>(container) starts one.
//
// Ownership. The container keeps services as std::shared_ptr, while a copy placed in the scene belongs to the
// scene. A loaded or referenced object is returned with its own shared_ptr (the resources and the container share
// it). A copy is returned through a shared_ptr that owns nothing, so that neither the container's disposal nor
// its destruction can delete a scene object; the scene may destroy it at any time, so whoever resolves it keeps
// an Engine::Ref to it, never the pointer itself. A Template's copy is its clone's root GameObject: bind the
// registration to Engine::GameObject to resolve it. A type that has no copy in the scene (other than Template, a
// GameObject or a component) fails its resolution with Runtime::InvalidOperationError when instantiate is on.
//
// No resource. A resolution whose reference is none and whose path finds nothing of type T gives none, with
// instantiate on as well as off: there is nothing to copy, and Resources has already said what it had to (a
// malformed file is logged by Load, a missing one is not an error).
//
// A reference (set, or kept) counts as none once it is destroyed, checked through an Engine::Ref, so that a scene
// object held without an owner is never read after the scene has deleted it. Assets are held by their shared_ptr
// and stay alive while referenced.
//
// The factory works on a copy of the descriptor's settings taken on Apply, so later changes to the descriptor do
// not change the registration, and the descriptor may go out of scope after Apply.
//
// Thread safety: the descriptor belongs to the thread that builds it; the registration resolves on the main
// thread only (it loads resources and places objects in the scene).

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/ioc/ISceneObjectFluentDescriptor.h"
#include "framework/ioc/Ioc.h"
#include "runtime/Errors.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Foundation::Ioc {

template <class T>
class SceneObjectFluentDescriptor final : public FluentDescriptorBase, public ISceneObjectFluentDescriptor<T> {
    static_assert(std::is_base_of_v<Engine::Object, T>, "a scene-object registration is of an engine object type");

public:
    using Fluent = ISceneObjectFluentDescriptor<T>;
    using IocCore::IFluentGeneral<Fluent>::BindTo;

    explicit SceneObjectFluentDescriptor(IServiceContainer& container) : FluentDescriptorBase(container) {}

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
        settings_.path = std::move(pathToResource);
        return *this;
    }
    Fluent& SetReferenceToResource(std::shared_ptr<T> referenceToResource) override {
        settings_.Keep(std::move(referenceToResource));
        return *this;
    }
    Fluent& SetKeepReferenceToResource(bool keepReference) override {
        settings_.keepReference = keepReference;
        return *this;
    }
    Fluent& SetInstantiateOnDemand(bool instantiateOnBuild) override {
        settings_.instantiate = instantiateOnBuild;
        return *this;
    }
    Fluent& SetUseInstance() override {
        useFactory_ = false;
        return *this;
    }

private:
    struct Settings {
        std::string path;
        std::shared_ptr<T> reference;
        // The reference's liveness: a scene object reached through a pointer that owns nothing may be gone.
        Engine::Ref<T> alive;
        bool keepReference = false;
        bool instantiate = true;

        void Keep(std::shared_ptr<T> object) {
            alive = Engine::Ref<T>(object.get());
            reference = std::move(object);
        }
        // The reference unless it is none or destroyed.
        std::shared_ptr<T> LiveReference() const {
            return reference != nullptr && alive.Get() == reference.get() && !reference->IsDestroying() ? reference
                                                                                                        : nullptr;
        }
    };

    void Build() override {
        if (ImplementationType() == nullptr) {
            SetImplementationTypeField(&Runtime::TypeOf<T>());
        }
        if (useFactory_) {
            auto settings = std::make_shared<Settings>(settings_);
            SetImplementationFactoryField(ServiceFactory(
                TypedFactory<Runtime::Object>([settings](IServiceProvider&) { return CreateInstance(*settings); })));
        } else {
            SetImplementationFactoryField(nullptr);
        }
    }

    static std::shared_ptr<Runtime::Object> CreateInstance(Settings& settings) {
        std::shared_ptr<T> source = settings.LiveReference();
        if (source == nullptr) {
            source = Engine::Resources::Load<T>(settings.path);
            if (settings.keepReference) {
                settings.Keep(source);
            }
        }
        if (source == nullptr) {
            return nullptr;
        }
        if (!settings.instantiate) {
            return source;
        }
        Runtime::Object* copy = Copy(*source);
        // The scene owns the copy: the pointer is handed out without an owner.
        return std::shared_ptr<Runtime::Object>(std::shared_ptr<void>(), copy);
    }

    static Runtime::Object* Copy(const T& source) {
        if constexpr (std::is_base_of_v<Engine::Template, T> || std::is_base_of_v<Engine::GameObject, T> ||
                      std::is_base_of_v<Engine::Component, T>) {
            return Engine::Instantiate(&source);
        } else {
            (void)source;
            throw Runtime::InvalidOperationError("An object of this type cannot be copied into the scene.");
        }
    }

    Settings settings_;
    bool useFactory_ = true;
};

// Starts a scene-object registration of T in the container.
template <class T> SceneObjectFluentDescriptor<T> CreateSceneObjectService(IServiceContainer& container) {
    return SceneObjectFluentDescriptor<T>(container);
}

} // namespace Foundation::Ioc
