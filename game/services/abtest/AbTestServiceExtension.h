#pragma once
// AbTestServiceExtension::GetAbTestData: the game's AbTestData record from the A/B-test service, fetched at every
// call (readers take the value they need when they need it and keep no copy) and validated first
// (AbTestData::Validate). The service's own errors pass through: before it is ready, and when no such record is
// registered. A missing service (nullptr) fails with Runtime::ArgumentNullError ("service").
//
// Thread: the main thread only.

#include "framework/runtime/abstraction/IAbTestService.h"
#include "game/services/abtest/AbTestData.h"

#include <memory>

namespace Gx::Services::AbTestServiceExtension {

std::shared_ptr<AbTestData>
GetAbTestData(const std::shared_ptr<Modules::General::Abstraction::IAbTestService>& service);

} // namespace Gx::Services::AbTestServiceExtension
