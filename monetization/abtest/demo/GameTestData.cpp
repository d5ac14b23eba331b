/*
 * Builds the record's text form, one formatted piece per value, for a host to log.
 */
#include "monetization/abtest/demo/GameTestData.h"

#include "runtime/StringFormat.h"

namespace AbTest::Demo::V2 {

std::string GameTestData::ToString() const {
    // The labels are typed by hand and follow the field names, not the JSON names of the switches,
    // so a renamed or added field must be changed here too. The last piece has no line break.
    return Runtime::Format("MinLevelForInterstitialShowing = {0}\n", MinLevelForInterstitialShowing) +
           Runtime::Format("MatchesBetweenInterstitials = {0}\n", MatchesBetweenInterstitials) +
           Runtime::Format("DelayBetweenInterstitials = {0}\n", DelayBetweenInterstitials) +
           Runtime::Format("MinLevelForBannerShowing = {0}\n", MinLevelForBannerShowing) +
           Runtime::Format("AllowsInterstitialAfterResult = {0}\n", AllowsInterstitialAfterResult) +
           Runtime::Format("AllowsInterstitialAfterBackground = {0}\n", AllowsInterstitialAfterBackground) +
           Runtime::Format("AllowsInactivityInterstitial = {0}", AllowsInactivityInterstitial);
}

} // namespace AbTest::Demo::V2
