/*
 * Both functions fetch the tuning record through one checked path: the first lets a null record
 * reach its caller, the second puts a fresh default record in its place.
 */
#include "game/services/abtest/AbTestServiceExtension.h"

#include "framework/runtime/Services.h"
#include "runtime/Errors.h"

namespace Gx::Services::AbTestServiceExtension {

std::shared_ptr<AbTestData>
GetAbTestData(const std::shared_ptr<Modules::General::Abstraction::IAbTestService>& service) {
    if (service == nullptr) {
        throw Runtime::ArgumentNullError("service");
    }
    std::shared_ptr<AbTestData> data = service->GetTestData<AbTestData>();
    // A null record is passed on as it is, since there is nothing to validate.
    if (data != nullptr) {
        data->Validate();
    }
    return data;
}

std::shared_ptr<AbTestData> GetAbTestDataOrDefaults() {
    const auto service = Modules::General::Services::AbTestService();
    // The null test comes first because GetAbTestData throws on a missing service; errors raised
    // by the service itself still pass through.
    std::shared_ptr<AbTestData> data = service == nullptr ? nullptr : GetAbTestData(service);
    return data != nullptr ? data : std::make_shared<AbTestData>();
}

} // namespace Gx::Services::AbTestServiceExtension
