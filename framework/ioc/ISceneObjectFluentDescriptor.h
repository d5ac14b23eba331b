#pragma once
// ISceneObjectFluentDescriptor<T>: the fluent registration of an engine object taken from the engine's
// resources: the general steps and a typed instance, then where the object comes from (a resource path or a
// reference), whether a loaded object is kept for later resolutions, whether each resolution gets a copy placed
// in the scene, and SetUseInstance, which makes a set instance the registration instead of the resource.
//
// Thread safety: belongs to the thread that builds it.

#include "runtime/ioc/IFluentGeneral.h"
#include "runtime/ioc/IFluentImplementationInstance.h"

#include <memory>
#include <string>

namespace Foundation::Ioc {

template <class T>
class ISceneObjectFluentDescriptor : public IocCore::IFluentGeneral<ISceneObjectFluentDescriptor<T>>,
                                     public IocCore::IFluentImplementationInstance<ISceneObjectFluentDescriptor<T>, T> {
public:
    virtual ISceneObjectFluentDescriptor& SetPathToResource(std::string pathToResource) = 0;
    virtual ISceneObjectFluentDescriptor& SetReferenceToResource(std::shared_ptr<T> referenceToResource) = 0;
    virtual ISceneObjectFluentDescriptor& SetKeepReferenceToResource(bool keepReference) = 0;
    virtual ISceneObjectFluentDescriptor& SetInstantiateOnDemand(bool instantiateOnBuild) = 0;
    virtual ISceneObjectFluentDescriptor& SetUseInstance() = 0;

protected:
    ISceneObjectFluentDescriptor() = default;
    ISceneObjectFluentDescriptor(const ISceneObjectFluentDescriptor&) = default;
    ISceneObjectFluentDescriptor(ISceneObjectFluentDescriptor&&) = default;
    ISceneObjectFluentDescriptor& operator=(const ISceneObjectFluentDescriptor&) = default;
    ISceneObjectFluentDescriptor& operator=(ISceneObjectFluentDescriptor&&) = default;
    ~ISceneObjectFluentDescriptor() = default;
};

} // namespace Foundation::Ioc
