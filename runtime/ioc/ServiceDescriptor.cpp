/*
 * Fills a registration from type identities in one of three forms: constructors, factory or ready
 * instance. The fields a form does not use stay empty, so instance and factory show which form was
 * chosen.
 */
#include "runtime/ioc/ServiceDescriptor.h"

namespace IocCore {

ServiceDescriptor<void>::ServiceDescriptor(ServiceLifetime lifetime, const Runtime::TypeInfo& implementationType,
                                           std::vector<ServiceBinding> bindings)
    : lifetime_(lifetime), bindings_(std::move(bindings)), implementationType_(&implementationType) {}

ServiceDescriptor<void>::ServiceDescriptor(ServiceLifetime lifetime, const Runtime::TypeInfo& implementationType,
                                           std::vector<ServiceBinding> bindings, ServiceFactory factory)
    : lifetime_(lifetime), bindings_(std::move(bindings)), implementationType_(&implementationType),
      implementationFactory_(std::move(factory)) {}

// The type is read before the instance is moved from, which holds only while implementationType_
// is declared ahead of implementationInstance_. The null test in the initialiser avoids a null
// dereference before the body can throw.
ServiceDescriptor<void>::ServiceDescriptor(std::shared_ptr<Runtime::Object> instance,
                                           std::vector<ServiceBinding> bindings)
    : lifetime_(ServiceLifetime::Singleton), bindings_(std::move(bindings)),
      implementationType_(instance != nullptr ? &instance->GetType() : nullptr),
      implementationInstance_(std::move(instance)) {
    if (implementationInstance_ == nullptr) {
        throw Runtime::ArgumentNullError("implementationInstance");
    }
}

} // namespace IocCore
