#pragma once
// SceneObjectFluentDescriptor<T>: registers an engine object of type T loaded from the engine's resources (T is
// what Resources::Load<T> gives: a Template, a data asset, ...). Its factory takes the reference when it is set
// and not destroyed, else loads T from the path (and keeps it as the reference when keep reference is on); then
// it returns a new copy placed in the scene when instantiate is on (the default), else the object itself. When
// no implementation type is set it becomes T. SetUseInstance drops the factory so that a set instance is the
// registration. CreateSceneObjectService<T>(container) starts one.
//
// The registration is the core's scene-object registration (runtime/ioc/SceneObjectFluentDescriptorBase.h) over
// the engine's Engine::ResourceObjectSource<T> (engine/assets/ResourceObjectSource.h, which gives the rules of
// ownership, liveness and missing resources); SetUseInstance is the game's own step. A Template's copy is its
// clone's root GameObject: bind the registration to Engine::GameObject to resolve it.
//
// Thread safety: the descriptor belongs to the thread that builds it; the registration resolves on the main
// thread only (it loads resources and places objects in the scene).

#include "engine/assets/ResourceObjectSource.h"
#include "engine/core/Object.h"
#include "framework/ioc/ISceneObjectFluentDescriptor.h"
#include "framework/ioc/Ioc.h"
#include "runtime/ioc/SceneObjectFluentDescriptorBase.h"

#include <type_traits>

namespace Foundation::Ioc {

template <class T>
class SceneObjectFluentDescriptor final
    : public IocCore::SceneObjectFluentDescriptorBase<T, ISceneObjectFluentDescriptor<T>,
                                                      Engine::ResourceObjectSource<T>> {
    static_assert(std::is_base_of_v<Engine::Object, T>, "a scene-object registration is of an engine object type");

public:
    explicit SceneObjectFluentDescriptor(IServiceContainer& container)
        : IocCore::SceneObjectFluentDescriptorBase<T, ISceneObjectFluentDescriptor<T>, Engine::ResourceObjectSource<T>>(
              container) {}

    ISceneObjectFluentDescriptor<T>& SetUseInstance() override {
        this->UseFactory(false);
        return *this;
    }
};

// Starts a scene-object registration of T in the container.
template <class T> SceneObjectFluentDescriptor<T> CreateSceneObjectService(IServiceContainer& container) {
    return SceneObjectFluentDescriptor<T>(container);
}

} // namespace Foundation::Ioc
