#pragma once
// IAdvertisingManagerSettings: what the advertising manager is started with; the game registers one in the
// service locator before the start-up queue runs.

#include "framework/runtime/abstraction/AdvertisingPlacement.h"
#include "framework/runtime/abstraction/IAdvertisingAbTestData.h"
#include "framework/runtime/abstraction/IAdvertisingNecessaryInfo.h"
#include "framework/runtime/abstraction/IAdvertisingService.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <vector>

namespace Modules::General::Abstraction {

class IAdvertisingManagerSettings : public virtual Runtime::Object {
public:
    // The ad providers, in the order they are to be tried.
    virtual std::vector<std::shared_ptr<IAdvertisingService>> AdServices() const = 0;
    virtual void SetAdServices(std::vector<std::shared_ptr<IAdvertisingService>> value) = 0;
    virtual std::shared_ptr<IAdvertisingNecessaryInfo> AdvertisingInfo() const = 0;
    virtual void SetAdvertisingInfo(std::shared_ptr<IAdvertisingNecessaryInfo> value) = 0;
    virtual std::vector<std::shared_ptr<IAdvertisingAbTestData>> AbTestData() const = 0;
    virtual void SetAbTestData(std::vector<std::shared_ptr<IAdvertisingAbTestData>> value) = 0;
    // The game's own placements (none is the same as an empty list).
    virtual std::vector<AdvertisingPlacement> AdvertisingPlacements() const = 0;
    virtual void SetAdvertisingPlacements(std::vector<AdvertisingPlacement> value) = 0;
};
BRINDLE_TYPE(IAdvertisingManagerSettings, "Modules.General.Abstraction", "IAdvertisingManagerSettings", Interface);

} // namespace Modules::General::Abstraction
