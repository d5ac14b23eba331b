/*
 * Edits the configuration's binding list, using the type's name as the key. Adding and removing
 * both look the type up through GetBinding first, so adding a type again updates its entry in
 * place.
 */
#include "framework/runtime/InitializationQueueConfiguration.h"

#include "engine/assets/DataAssetRegistry.h"
#include "framework/runtime/KnownServiceTypes.h"

#include <algorithm>
#include <utility>

namespace Modules::General::InitializationQueue {

BRINDLE_DATA_ASSET(InitializationQueueConfiguration);

void InitializationQueueConfiguration::AddBinding(const Runtime::TypeInfo* serviceClass,
                                                  std::shared_ptr<Engine::Template> serviceTemplate) {
    // A null type also gives nullptr here, hence the second check before appending.
    if (ServiceBinding* existing = GetBinding(serviceClass)) {
        existing->serviceClass = KnownServiceTypes::NameOf(*serviceClass);
        existing->serviceTemplate = std::move(serviceTemplate);
    } else if (serviceClass != nullptr) {
        serviceBindings.push_back({KnownServiceTypes::NameOf(*serviceClass), std::move(serviceTemplate)});
    }
}

void InitializationQueueConfiguration::RemoveBinding(const Runtime::TypeInfo* serviceClass) {
    if (const ServiceBinding* found = GetBinding(serviceClass)) {
        // The found pointer points into the vector, so subtracting data() gives its index: the
        // third binding gives 2, and begin() + 2 is erased.
        serviceBindings.erase(serviceBindings.begin() + (found - serviceBindings.data()));
    }
}

InitializationQueueConfiguration::ServiceBinding*
InitializationQueueConfiguration::GetBinding(const Runtime::TypeInfo* serviceClass) {
    if (serviceClass == nullptr) {
        return nullptr;
    }
    const std::string name = KnownServiceTypes::NameOf(*serviceClass);
    const auto found = std::find_if(serviceBindings.begin(), serviceBindings.end(),
                                    [&name](const ServiceBinding& binding) { return binding.serviceClass == name; });
    // First match only; the pointer is good until the list next grows or loses an entry.
    return found != serviceBindings.end() ? &*found : nullptr;
}

} // namespace Modules::General::InitializationQueue
