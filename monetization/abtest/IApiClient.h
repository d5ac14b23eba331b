#pragma once
// IApiClient: asks for the install's manifest; handles time-outs and failures itself and always gives one.

#include "monetization/abtest/AbTestServiceData.h"
#include "monetization/abtest/IAbTestManifest.h"
#include "runtime/CancellationToken.h"
#include "runtime/Task.h"

#include <memory>

namespace AbTest {

class IApiClient {
public:
    virtual ~IApiClient() = default;
    virtual Runtime::Task<std::shared_ptr<IAbTestManifest>>
    RequestAbTestManifestAsync(std::shared_ptr<IAbTestServiceData> serviceData,
                               Runtime::CancellationToken cancellationToken) = 0;
};

} // namespace AbTest
