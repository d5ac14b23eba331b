#pragma once
// ISceneObjectFluentDescriptor<T>: the host's fluent registration of an engine object taken from the engine's
// resources: the steps every container's scene-object registration has (runtime/ioc/ISceneObjectFluentSteps.h:
// the general steps and a typed instance, where the object comes from, whether a loaded object is kept, and
// whether each resolution gets a copy placed in the scene), and no more.
//
// Thread safety: belongs to the thread that builds it.

#include "runtime/ioc/ISceneObjectFluentSteps.h"

namespace Modules::Zellum::Ioc {

template <class T>
class ISceneObjectFluentDescriptor : public IocCore::ISceneObjectFluentSteps<T, ISceneObjectFluentDescriptor<T>> {
protected:
    ISceneObjectFluentDescriptor() = default;
    ISceneObjectFluentDescriptor(const ISceneObjectFluentDescriptor&) = default;
    ISceneObjectFluentDescriptor(ISceneObjectFluentDescriptor&&) = default;
    ISceneObjectFluentDescriptor& operator=(const ISceneObjectFluentDescriptor&) = default;
    ISceneObjectFluentDescriptor& operator=(ISceneObjectFluentDescriptor&&) = default;
    ~ISceneObjectFluentDescriptor() = default;
};

} // namespace Modules::Zellum::Ioc
