/*
 * Public strings back the getters, so a test assigns a field directly and the code under test
 * reads it through the interface. Getters return by value, so text already handed out does not
 * change when the test sets the field again.
 */
#pragma once
// A promoted app for the cross-promotion tests: the fields the tracker reads are set by the test; the rest
// answer empty text.

#include "framework/runtime/abstraction/ICrossPromoAdData.h"

#include <string>

namespace AnalyticsTests {

class FakeCrossPromoAdData final : public Modules::General::Abstraction::ICrossPromoAdData {
public:
    BRINDLE_OBJECT(FakeCrossPromoAdData)

    std::string appId, storeId, campaignName, campainId, clickLookback, viewthroughLookback, mediaSource, promotionName,
        currentAppId;

    // A field the test leaves alone is a default-constructed string, so its getter answers empty
    // text too and cannot be told apart from the fixed ones.
    std::string AppId() const override { return appId; }
    std::string AppName() const override { return {}; }
    std::string StoreId() const override { return storeId; }
    std::string StoreUrl() const override { return {}; }
    std::string DeepLink() const override { return {}; }
    std::string PortraitAdUrl() const override { return {}; }
    std::string LandscapeAdUrl() const override { return {}; }
    std::string CampaignName() const override { return campaignName; }
    // The spelling has to match the interface's virtual function, otherwise override would not
    // compile.
    std::string CampainId() const override { return campainId; }
    std::string ClickLookbackPeriod() const override { return clickLookback; }
    std::string ViewthroughLookbackPeriod() const override { return viewthroughLookback; }
    std::string MediaSource() const override { return mediaSource; }
    std::string PortraitContentName() const override { return {}; }
    std::string PromotionId() const override { return {}; }
    std::string PromotionName() const override { return promotionName; }
    std::string LandscapeContentName() const override { return {}; }
    std::string CurrentAppId() const override { return currentAppId; }
};

} // namespace AnalyticsTests
