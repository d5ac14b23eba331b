#pragma once
// InitializationQueueConfiguration: the start-up queue's settings asset (resource "InitializationQueueConfiguration"),
// a list of service bindings, each a type name and an optional object template. InitializationQueue::Apply of
// a configuration queues one service per binding. Nothing in this game has such an asset.
//
// A binding's type name is resolved only among the KnownServiceTypes (KnownServiceTypes.h), never among all
// the program's types, so content cannot have arbitrary code created.
//
// Thread: the main thread only.

#include "engine/assets/Template.h"
#include "framework/runtime/AssetSingleton.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace Modules::General::InitializationQueue {

class InitializationQueueConfiguration final : public AssetSingleton<InitializationQueueConfiguration> {
public:
    BRINDLE_OBJECT(InitializationQueueConfiguration)

    struct ServiceBinding {
        // The type's name (KnownServiceTypes::NameOf).
        std::string serviceClass;
        // The object template the service is made from, or none: then it is made from its type.
        std::shared_ptr<Engine::Template> serviceTemplate;

        BRINDLE_FIELDS(ServiceBinding, BRINDLE_FIELD(serviceClass), BRINDLE_FIELD(serviceTemplate))
    };

    const std::vector<ServiceBinding>& ServiceBindings() const noexcept { return serviceBindings; }
    // Overwrites the binding of that type (its name and template), or appends one; nothing for no type.
    void AddBinding(const Runtime::TypeInfo* serviceClass, std::shared_ptr<Engine::Template> serviceTemplate);
    // Removes the binding GetBinding finds, if any.
    void RemoveBinding(const Runtime::TypeInfo* serviceClass);
    // The binding whose type name is the type's, or nullptr.
    ServiceBinding* GetBinding(const Runtime::TypeInfo* serviceClass);

private:
    std::vector<ServiceBinding> serviceBindings;

    BRINDLE_FIELDS(InitializationQueueConfiguration, BRINDLE_FIELD(serviceBindings, Private, SerializedPrivate))
};
BRINDLE_TYPE(InitializationQueueConfiguration, "Modules.General.InitializationQueue",
             "InitializationQueueConfiguration");
BRINDLE_NESTED_TYPE(InitializationQueueConfiguration::ServiceBinding, InitializationQueueConfiguration,
                    "ServiceBinding", ValueType);

} // namespace Modules::General::InitializationQueue
