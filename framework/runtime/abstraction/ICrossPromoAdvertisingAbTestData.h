#pragma once
// ICrossPromoAdvertisingAbTestData: the remote values of cross-promotion interstitials. No record of this game
// implements it, so the advertising manager's cross-promotion rule never applies.

#include "framework/runtime/abstraction/IAdvertisingAbTestData.h"
#include "runtime/TypeInfo.h"

namespace Modules::General::Abstraction {

class ICrossPromoAdvertisingAbTestData : public virtual IAdvertisingAbTestData {
public:
    virtual int xPromoIntersititalPresentationOffset() const = 0;
    virtual void SetXPromoIntersititalPresentationOffset(int value) = 0;
    virtual int xPromoInterstitialMaxPerDay() const = 0;
    virtual void SetXPromoInterstitialMaxPerDay(int value) = 0;
    virtual int xPromoFirstInterstitialShowNumber() const = 0;
    virtual void SetXPromoFirstInterstitialShowNumber(int value) = 0;
};
BRINDLE_TYPE(ICrossPromoAdvertisingAbTestData, "Modules.General.Abstraction", "ICrossPromoAdvertisingAbTestData",
             Interface, Bases<IAdvertisingAbTestData>);

} // namespace Modules::General::Abstraction
