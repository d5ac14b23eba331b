#pragma once
// ISceneObjectFluentSteps<T, TFluentInterface>: the fluent steps of a registration of an engine object taken from
// the engine's resources, shared by the containers' scene-object registrations (each container's
// ISceneObjectFluentDescriptor<T> derives from it, with itself as TFluentInterface, and may add steps of its own):
// the general steps and a typed instance, then where the object comes from (a resource path or a reference),
// whether a loaded object is kept for later resolutions, and whether each resolution gets a copy placed in the
// scene.
//
// Thread safety: belongs to the thread that builds it.

#include "runtime/ioc/IFluentGeneral.h"
#include "runtime/ioc/IFluentImplementationInstance.h"

#include <memory>
#include <string>

namespace IocCore {

template <class T, class TFluentInterface>
class ISceneObjectFluentSteps : public IFluentGeneral<TFluentInterface>,
                                public IFluentImplementationInstance<TFluentInterface, T> {
public:
    virtual TFluentInterface& SetPathToResource(std::string pathToResource) = 0;
    virtual TFluentInterface& SetReferenceToResource(std::shared_ptr<T> referenceToResource) = 0;
    virtual TFluentInterface& SetKeepReferenceToResource(bool keepReference) = 0;
    virtual TFluentInterface& SetInstantiateOnDemand(bool instantiateOnBuild) = 0;

protected:
    ISceneObjectFluentSteps() = default;
    ISceneObjectFluentSteps(const ISceneObjectFluentSteps&) = default;
    ISceneObjectFluentSteps(ISceneObjectFluentSteps&&) = default;
    ISceneObjectFluentSteps& operator=(const ISceneObjectFluentSteps&) = default;
    ISceneObjectFluentSteps& operator=(ISceneObjectFluentSteps&&) = default;
    ~ISceneObjectFluentSteps() = default;
};

} // namespace IocCore
