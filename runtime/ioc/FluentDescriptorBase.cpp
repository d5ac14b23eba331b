/*
 * Lets Build complete the descriptor before the container receives it.
 */
#include "runtime/ioc/FluentDescriptorBase.h"

namespace IocCore {

void FluentDescriptorBase::ApplyToContainer() {
    Build();
    container_->AddService(*this);
}

} // namespace IocCore
