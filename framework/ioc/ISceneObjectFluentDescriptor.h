#pragma once
// ISceneObjectFluentDescriptor<T>: the fluent registration of an engine object taken from the engine's
// resources: the steps every container's scene-object registration has (runtime/ioc/ISceneObjectFluentSteps.h:
// the general steps and a typed instance, then where the object comes from, whether a loaded object is kept, and
// whether each resolution gets a copy placed in the scene), and the game's own SetUseInstance, which makes a set
// instance the registration instead of the resource.
//
// Thread safety: belongs to the thread that builds it.

#include "runtime/ioc/ISceneObjectFluentSteps.h"

namespace Foundation::Ioc {

template <class T>
class ISceneObjectFluentDescriptor : public IocCore::ISceneObjectFluentSteps<T, ISceneObjectFluentDescriptor<T>> {
public:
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
