#pragma once
// The scene-object forms of the static service locator (Modules::General::Services, framework/runtime/Services.h):
// registrations in the locator's container of engine objects taken from the resources
// (framework/ioc/SceneObjectFluentDescriptor.h). They live apart from Services.h because the descriptor brings
// the engine's assets with it, which most users of the locator never need.
//
// Thread: as Services.h says for the locator; the registrations resolve on the main thread only.

#include "framework/ioc/SceneObjectFluentDescriptor.h"
#include "framework/runtime/Services.h"

#include <memory>
#include <utility>

namespace Modules::General {

template <class T> Foundation::Ioc::SceneObjectFluentDescriptor<T> Services::CreateSceneObjectService() {
    return Foundation::Ioc::CreateSceneObjectService<T>(*Container());
}

template <class TInterface, class TService>
Foundation::Ioc::SceneObjectFluentDescriptor<TService>
Services::CreateSceneObjectService(std::shared_ptr<TService> instance) {
    Foundation::Ioc::SceneObjectFluentDescriptor<TService> descriptor =
        Foundation::Ioc::CreateSceneObjectService<TService>(*Container());
    descriptor.template BindTo<TInterface>(Foundation::Ioc::ServiceBindingOptions::None);
    descriptor.SetInstantiateOnDemand(false);
    descriptor.SetImplementationInstance(std::move(instance));
    descriptor.SetUseInstance();
    return descriptor;
}

} // namespace Modules::General
