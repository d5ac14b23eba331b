#pragma once
// AdvertisingServiceInfo<T>: one entry of a format controller's provider list: a provider that started, its
// module of the controller's format and the ad id of its last successful load answer (empty at first).

#include "framework/runtime/abstraction/IAdvertisingService.h"

#include <memory>
#include <string>
#include <utility>

namespace Modules::Advertising {

template <class T> struct AdvertisingServiceInfo {
    AdvertisingServiceInfo(std::shared_ptr<General::Abstraction::IAdvertisingService> service,
                           std::shared_ptr<T> element, std::string adIdentifier)
        : advertisingService(std::move(service)), controlledElement(std::move(element)),
          unitId(std::move(adIdentifier)) {}

    std::shared_ptr<General::Abstraction::IAdvertisingService> advertisingService;
    std::shared_ptr<T> controlledElement;
    std::string unitId;
};

} // namespace Modules::Advertising
