#pragma once
// AbTestServiceExtension::GetAbTestData: the game's AbTestData record from the A/B-test service, fetched at every
// call (readers take the value they need when they need it and keep no copy) and validated first
// (AbTestData::Validate). The service's own errors pass through: before it is ready, and when no such record is
// registered. A missing service (nullptr) fails with Runtime::ArgumentNullError ("service").
//
// GetAbTestDataOrDefaults: the same from the locator's A/B-test service, or a record of the built-in defaults when
// the locator holds no A/B-test service or the service answers none, for the static data's readers that multiply
// an editor value by a remote one.
//
// Thread: the main thread only.

#include "framework/runtime/abstraction/IAbTestService.h"
#include "game/services/abtest/AbTestData.h"

#include <memory>

namespace Gx::Services::AbTestServiceExtension {

std::shared_ptr<AbTestData>
GetAbTestData(const std::shared_ptr<Modules::General::Abstraction::IAbTestService>& service);

std::shared_ptr<AbTestData> GetAbTestDataOrDefaults();

} // namespace Gx::Services::AbTestServiceExtension
