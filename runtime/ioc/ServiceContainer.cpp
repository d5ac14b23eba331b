/*
 * Checks the options, has the given factory make the engine, then passes each operation straight
 * to it, adding no lock of its own. The engine is shared and may outlive the container, so the
 * destructor calls Abandon explicitly instead of relying on the last reference going away.
 */
#include "runtime/ioc/ServiceContainer.h"

#include "runtime/Errors.h"
#include "runtime/ioc/ServiceProviderEngine.h"

#include <utility>

namespace IocCore {

ServiceContainer::ServiceContainer(std::shared_ptr<const ServiceContainerOptions> options, EngineFactory makeEngine) {
    if (options == nullptr) {
        options = ServiceContainerOptions::Default();
    }
    // A throw here leaves engine_ empty, which is harmless because the destructor does not run for
    // an object whose constructor failed.
    if (options->Mode != ServiceContainerMode::RuntimeMultiThread) {
        throw Runtime::NotSupportedError("Mode");
    }
    engine_ = makeEngine(std::move(options));
}

ServiceContainer::~ServiceContainer() {
    engine_->Abandon();
}

int ServiceContainer::Count() const {
    return engine_->Count();
}

void ServiceContainer::AddService(const IServiceDescriptor& descriptor) {
    engine_->AddService(descriptor);
}

bool ServiceContainer::RemoveService(const IServiceDescriptor& descriptor) {
    return engine_->RemoveService(descriptor);
}

std::shared_ptr<Runtime::Object> ServiceContainer::GetService(const Runtime::TypeInfo& serviceType) {
    return engine_->GetService(serviceType);
}

std::shared_ptr<IServiceScope> ServiceContainer::CreateScope() {
    return engine_->CreateScope();
}

void ServiceContainer::Dispose() {
    engine_->Dispose();
}

} // namespace IocCore
