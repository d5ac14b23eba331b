#pragma once
// IAdvertisingService: an ad provider, one sub-service of the advertising manager.
//
// Its format modules are IEventAds objects of the advertising room, which declares that contract; this
// header only names it.

#include "framework/runtime/IInitializable.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace Modules::Advertising {
class IEventAds;
} // namespace Modules::Advertising

namespace Modules::General::Abstraction {

class IAdvertisingService : public virtual ServicesInitialization::IInitializable {
public:
    // Read once by the manager: a provider that answers false takes no part at all.
    virtual bool IsSupportedByCurrentPlatform() const = 0;
    // The provider's name in log lines and analytics event names.
    virtual std::string ServiceName() const = 0;
    // The provider's format modules; for each format the first module of that format's type counts. The
    // list must give the same first modules at start and when the provider reports its start.
    virtual std::vector<std::shared_ptr<Advertising::IEventAds>> SupportedAdsModules() const = 0;
};
BRINDLE_TYPE(IAdvertisingService, "Modules.General.Abstraction", "IAdvertisingService", Interface,
             Bases<ServicesInitialization::IInitializable>);

} // namespace Modules::General::Abstraction
