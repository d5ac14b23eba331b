/*
 * Holds the options object shared by containers created without options, made on the first call to
 * Default.
 */
#include "runtime/ioc/ServiceContainerOptions.h"

namespace IocCore {

const std::shared_ptr<const ServiceContainerOptions>& ServiceContainerOptions::Default() {
    static const std::shared_ptr<const ServiceContainerOptions> instance =
        std::make_shared<const ServiceContainerOptions>();
    return instance;
}

} // namespace IocCore
