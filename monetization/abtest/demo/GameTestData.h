#pragma once
// GameTestData: the demo's tunable record: four interstitial and banner thresholds under their own names, and
// three switches (off by default) under the configuration's names "isNeedShowInterstitialAfterResult",
// "isNeedShowInterstitialAfterBackground" and "isNeedShowInactivityInterstitial".
//
// Thread: the main thread (the A/B-test service fills it there).

#include "framework/runtime/abstraction/IAbTestData.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <string>

namespace AbTest::Demo::V2 {

class GameTestData final : public Modules::General::Abstraction::IAbTestData {
public:
    BRINDLE_OBJECT(GameTestData)

    int MinLevelForInterstitialShowing = 4;
    int MatchesBetweenInterstitials = 3;
    int DelayBetweenInterstitials = 60;
    int MinLevelForBannerShowing = 2;
    bool AllowsInterstitialAfterResult = false;
    bool AllowsInterstitialAfterBackground = false;
    bool AllowsInactivityInterstitial = false;

    // Seven lines "<name> = <value>", one per value, in the order above.
    std::string ToString() const override;

    BRINDLE_FIELDS(GameTestData, BRINDLE_FIELD(MinLevelForInterstitialShowing),
                   BRINDLE_FIELD(MatchesBetweenInterstitials), BRINDLE_FIELD(DelayBetweenInterstitials),
                   BRINDLE_FIELD(MinLevelForBannerShowing),
                   BRINDLE_FIELD(AllowsInterstitialAfterResult, JsonName("isNeedShowInterstitialAfterResult")),
                   BRINDLE_FIELD(AllowsInterstitialAfterBackground, JsonName("isNeedShowInterstitialAfterBackground")),
                   BRINDLE_FIELD(AllowsInactivityInterstitial, JsonName("isNeedShowInactivityInterstitial")))
};
BRINDLE_TYPE(GameTestData, "AbTest.Demo.V2", "GameTestData", Bases<Modules::General::Abstraction::IAbTestData>);

} // namespace AbTest::Demo::V2
