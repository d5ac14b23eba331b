#include "game/services/abtest/AbTestServiceExtension.h"

#include "runtime/Errors.h"

namespace Gx::Services::AbTestServiceExtension {

std::shared_ptr<AbTestData>
GetAbTestData(const std::shared_ptr<Modules::General::Abstraction::IAbTestService>& service) {
    if (service == nullptr) {
        throw Runtime::ArgumentNullError("service");
    }
    std::shared_ptr<AbTestData> data = service->GetTestData<AbTestData>();
    if (data != nullptr) {
        data->Validate();
    }
    return data;
}

} // namespace Gx::Services::AbTestServiceExtension
