/*
 * Each overload builds an untyped descriptor bound to the container, presets at most one value and
 * returns it by value. The caller still has to call Apply; until then the descriptor only holds
 * the settings.
 */
#include "runtime/ioc/ServiceFluentDescriptorExtensions.h"

namespace IocCore {

ServiceFluentDescriptor<> CreateService(IServiceContainer& container) {
    return ServiceFluentDescriptor<>(container);
}

ServiceFluentDescriptor<> CreateService(IServiceContainer& container, const Runtime::TypeInfo& implementationType) {
    ServiceFluentDescriptor<> descriptor(container);
    descriptor.SetImplementationType(implementationType);
    return descriptor;
}

ServiceFluentDescriptor<> CreateService(IServiceContainer& container,
                                        std::shared_ptr<Runtime::Object> implementationInstance) {
    ServiceFluentDescriptor<> descriptor(container);
    descriptor.SetImplementationInstance(std::move(implementationInstance));
    return descriptor;
}

} // namespace IocCore
