/*
 * Holds a flat set of ad-tuning values, each starting from its in-class initializer. There are two
 * ways in: the interface's setters, and the reflected field list at the end of the class, which
 * ties each field to a remote key. Getters answer whatever is stored at that moment, and no change
 * is announced, so code that reads a value before the remote fill and keeps it stays on the
 * built-in default. The values are independent: no setter checks its argument or adjusts another
 * field.
 */
#pragma once
// DefaultAdvertisingTestData: the in-game ad values with their built-in defaults. The A/B-test service fills it
// in place at start-up, matching remote keys to the member names below (the interval map is a JSON object
// keyed by format name or number: {"RewardedVideo": 10, ...}); the advertising manager reads it afterwards.
//
// Thread: the main thread.

#include "framework/runtime/abstraction/AdModule.h"
#include "monetization/ads/IInGameAdvertisingAbTestData.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <utility>

namespace Modules::Advertising {

// A new value needs four things kept in step: a getter and setter pair, a field with its default,
// and an entry in the field list. The getters and setters override the interface, so callers can
// work through IInGameAdvertisingAbTestData without knowing this class.
class DefaultAdvertisingTestData final : public IInGameAdvertisingAbTestData {
public:
    BRINDLE_OBJECT(DefaultAdvertisingTestData)

    DefaultAdvertisingTestData() = default;

    // Returns a copy, so editing the result does not change the record, and a map taken earlier
    // does not follow a later set.
    IntervalMap advertisingAvailabilityEventInfo() const override { return advertisingAvailabilityEventInfo_; }
    // Replaces the whole map and merges nothing: setting {Banner: 8} drops the RewardedVideo and
    // Interstitial defaults, so a caller changing one format must pass the others too.
    void SetAdvertisingAvailabilityEventInfo(IntervalMap value) override {
        advertisingAvailabilityEventInfo_ = std::move(value);
    }
    int minLevelForBannerShowing() const override { return minLevelForBannerShowing_; }
    // Stored as given, negative numbers included; the same holds for the other numeric setters.
    void SetMinLevelForBannerShowing(int value) override { minLevelForBannerShowing_ = value; }
    int minLevelForInterstitialShowing() const override { return minLevelForInterstitialShowing_; }
    void SetMinLevelForInterstitialShowing(int value) override { minLevelForInterstitialShowing_ = value; }
    // Separate from the inactivity delay below; changing one leaves the other as it was.
    float delayBetweenInterstitials() const override { return delayBetweenInterstitials_; }
    void SetDelayBetweenInterstitials(float value) override { delayBetweenInterstitials_ = value; }
    bool isNeedShowInterstitialBeforeResult() const override { return isNeedShowInterstitialBeforeResult_; }
    void SetIsNeedShowInterstitialBeforeResult(bool value) override { isNeedShowInterstitialBeforeResult_ = value; }
    // Independent of the before-result flag: the record allows both, either or neither to be on.
    bool isNeedShowInterstitialAfterResult() const override { return isNeedShowInterstitialAfterResult_; }
    void SetIsNeedShowInterstitialAfterResult(bool value) override { isNeedShowInterstitialAfterResult_ = value; }
    bool isNeedShowInterstitialAfterBackground() const override { return isNeedShowInterstitialAfterBackground_; }
    void SetIsNeedShowInterstitialAfterBackground(bool value) override {
        isNeedShowInterstitialAfterBackground_ = value;
    }
    bool isNeedShowInactivityInterstitial() const override { return isNeedShowInactivityInterstitial_; }
    // Switching this off keeps the inactivity delay, so switching it on again brings back the same
    // spacing.
    void SetIsNeedShowInactivityInterstitial(bool value) override { isNeedShowInactivityInterstitial_ = value; }
    float delayBetweenInactivityInterstitials() const override { return delayBetweenInactivityInterstitials_; }
    void SetDelayBetweenInactivityInterstitials(float value) override { delayBetweenInactivityInterstitials_ = value; }
    // Opening and closing have their own flags, here and for the gallery, so one side can be
    // enabled alone.
    bool isNeedShowSettingsOpenInterstitials() const override { return isNeedShowSettingsOpenInterstitials_; }
    void SetIsNeedShowSettingsOpenInterstitials(bool value) override { isNeedShowSettingsOpenInterstitials_ = value; }
    bool isNeedShowSettingsCloseInterstitials() const override { return isNeedShowSettingsCloseInterstitials_; }
    void SetIsNeedShowSettingsCloseInterstitials(bool value) override { isNeedShowSettingsCloseInterstitials_ = value; }
    bool isNeedShowGalleryOpenInterstitials() const override { return isNeedShowGalleryOpenInterstitials_; }
    void SetIsNeedShowGalleryOpenInterstitials(bool value) override { isNeedShowGalleryOpenInterstitials_ = value; }
    bool isNeedShowGalleryCloseInterstitials() const override { return isNeedShowGalleryCloseInterstitials_; }
    void SetIsNeedShowGalleryCloseInterstitials(bool value) override { isNeedShowGalleryCloseInterstitials_ = value; }
    bool isNeedShowInGameRestartInterstitial() const override { return isNeedShowInGameRestartInterstitial_; }
    void SetIsNeedShowInGameRestartInterstitial(bool value) override { isNeedShowInGameRestartInterstitial_ = value; }
    bool isNeedShow9ChestInterstitial() const override { return isNeedShow9ChestInterstitial_; }
    void SetIsNeedShow9ChestInterstitial(bool value) override { isNeedShow9ChestInterstitial_ = value; }

private:
    using AdModule = General::Abstraction::AdModule;

    // Only these three formats have a default interval; a reader must be ready for a format
    // without an entry, above all after the map has been replaced.
    IntervalMap advertisingAvailabilityEventInfo_ = {
        {AdModule::RewardedVideo, 10.0F}, {AdModule::Interstitial, 15.0F}, {AdModule::Banner, 5.0F}};
    // Zero rules out no level from 0 upwards, so by default neither minimum holds back a player
    // whose level is not negative.
    int minLevelForBannerShowing_ = 0;
    int minLevelForInterstitialShowing_ = 0;
    // Half the default inactivity delay: 30 here against 60 there.
    float delayBetweenInterstitials_ = 30.0F;
    // By default the interstitial comes before the result and not after it; turning on the
    // after-result flag alone would leave both on.
    bool isNeedShowInterstitialBeforeResult_ = true;
    bool isNeedShowInterstitialAfterResult_ = false;
    bool isNeedShowInterstitialAfterBackground_ = true;
    bool isNeedShowInactivityInterstitial_ = true;
    float delayBetweenInactivityInterstitials_ = 60.0F;
    // This flag and the four after it start off, so these occasions show no interstitial unless a
    // remote value or a setter turns them on.
    bool isNeedShowSettingsOpenInterstitials_ = false;
    bool isNeedShowSettingsCloseInterstitials_ = false;
    bool isNeedShowGalleryOpenInterstitials_ = false;
    bool isNeedShowGalleryCloseInterstitials_ = false;
    bool isNeedShowInGameRestartInterstitial_ = false;
    // Unlike the flags just above, this one starts on, so it takes an explicit false to disable
    // it.
    bool isNeedShow9ChestInterstitial_ = true;

    // The fields end in an underscore because a C++ class cannot give a data member and a getter
    // the same name. JsonName therefore supplies the key without the underscore, such as
    // minLevelForBannerShowing for minLevelForBannerShowing_. Renaming a field leaves its remote
    // key unchanged as long as this string stays the same.
    BRINDLE_FIELDS(
        DefaultAdvertisingTestData,
        BRINDLE_FIELD(advertisingAvailabilityEventInfo_, Private, JsonName("advertisingAvailabilityEventInfo")),
        BRINDLE_FIELD(minLevelForBannerShowing_, Private, JsonName("minLevelForBannerShowing")),
        BRINDLE_FIELD(minLevelForInterstitialShowing_, Private, JsonName("minLevelForInterstitialShowing")),
        BRINDLE_FIELD(delayBetweenInterstitials_, Private, JsonName("delayBetweenInterstitials")),
        BRINDLE_FIELD(isNeedShowInterstitialBeforeResult_, Private, JsonName("isNeedShowInterstitialBeforeResult")),
        BRINDLE_FIELD(isNeedShowInterstitialAfterResult_, Private, JsonName("isNeedShowInterstitialAfterResult")),
        BRINDLE_FIELD(isNeedShowInterstitialAfterBackground_, Private,
                      JsonName("isNeedShowInterstitialAfterBackground")),
        BRINDLE_FIELD(isNeedShowInactivityInterstitial_, Private, JsonName("isNeedShowInactivityInterstitial")),
        BRINDLE_FIELD(delayBetweenInactivityInterstitials_, Private, JsonName("delayBetweenInactivityInterstitials")),
        BRINDLE_FIELD(isNeedShowSettingsOpenInterstitials_, Private, JsonName("isNeedShowSettingsOpenInterstitials")),
        BRINDLE_FIELD(isNeedShowSettingsCloseInterstitials_, Private, JsonName("isNeedShowSettingsCloseInterstitials")),
        BRINDLE_FIELD(isNeedShowGalleryOpenInterstitials_, Private, JsonName("isNeedShowGalleryOpenInterstitials")),
        BRINDLE_FIELD(isNeedShowGalleryCloseInterstitials_, Private, JsonName("isNeedShowGalleryCloseInterstitials")),
        BRINDLE_FIELD(isNeedShowInGameRestartInterstitial_, Private, JsonName("isNeedShowInGameRestartInterstitial")),
        BRINDLE_FIELD(isNeedShow9ChestInterstitial_, Private, JsonName("isNeedShow9ChestInterstitial")))
};
BRINDLE_TYPE(DefaultAdvertisingTestData, "Modules.Advertising", "DefaultAdvertisingTestData",
             Bases<IInGameAdvertisingAbTestData>);

} // namespace Modules::Advertising
