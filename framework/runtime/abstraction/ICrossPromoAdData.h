/*
 * Describes an ad purely as text: the getters are const and return strings by value, so a caller
 * holds its own copy and cannot change the ad through this contract. ICrossPromoTracker takes such
 * a description with its impression, click and show calls.
 */
#pragma once
// ICrossPromoAdData: the description of one cross-promotion ad. Nothing in this game implements it.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <string>

namespace Modules::General::Abstraction {

// The virtual base leaves a class that implements several of these interfaces with a single
// Runtime::Object.
class ICrossPromoAdData : public virtual Runtime::Object {
public:
    virtual std::string AppId() const = 0;
    virtual std::string AppName() const = 0;
    virtual std::string StoreId() const = 0;
    virtual std::string StoreUrl() const = 0;
    virtual std::string DeepLink() const = 0;
    virtual std::string PortraitAdUrl() const = 0;
    virtual std::string LandscapeAdUrl() const = 0;
    virtual std::string CampaignName() const = 0;
    virtual std::string CampainId() const = 0;
    // The period is text, as is the one below, so a caller has to parse it before calculating with
    // it.
    virtual std::string ClickLookbackPeriod() const = 0;
    virtual std::string ViewthroughLookbackPeriod() const = 0;
    virtual std::string MediaSource() const = 0;
    virtual std::string PortraitContentName() const = 0;
    virtual std::string PromotionId() const = 0;
    virtual std::string PromotionName() const = 0;
    virtual std::string LandscapeContentName() const = 0;
    virtual std::string CurrentAppId() const = 0;
};
BRINDLE_TYPE(ICrossPromoAdData, "Modules.General.Abstraction", "ICrossPromoAdData", Interface);

} // namespace Modules::General::Abstraction
