#pragma once
// The privacy events, published through the event aggregator (Modules::General::EventDispatcher). The
// advertising side takes PrivacyPersonalDataDeletingDetected as the sign that the player's personal data was
// deleted; nothing in this game publishes either event.

#include "framework/ioc/IEvent.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

namespace Modules::General::Abstraction {

class PrivacyPersonalDataDeletingDetected final : public Foundation::Ioc::IEvent {
public:
    BRINDLE_OBJECT(PrivacyPersonalDataDeletingDetected)
};
BRINDLE_TYPE(PrivacyPersonalDataDeletingDetected, "Modules.General.Abstraction", "PrivacyPersonalDataDeletingDetected",
             Bases<Foundation::Ioc::IEvent>);

class PrivacyFirstGdprPopupReadyToShow final : public Foundation::Ioc::IEvent {
public:
    BRINDLE_OBJECT(PrivacyFirstGdprPopupReadyToShow)
};
BRINDLE_TYPE(PrivacyFirstGdprPopupReadyToShow, "Modules.General.Abstraction", "PrivacyFirstGdprPopupReadyToShow",
             Bases<Foundation::Ioc::IEvent>);

} // namespace Modules::General::Abstraction
