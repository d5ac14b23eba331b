#pragma once
// IInGameAdvertisingAbTestData: the remotely tuned values of in-game ads that the advertising manager's
// placement rules read on every call (switches, delays, level limits) and the availability-check intervals its
// analytics tracker takes once, at the manager's start. DefaultAdvertisingTestData is the one implementation.
//
// Thread: the main thread (the A/B-test service fills it before the manager starts).

#include "framework/runtime/abstraction/AdModule.h"
#include "framework/runtime/abstraction/IAdvertisingAbTestData.h"
#include "runtime/TypeInfo.h"

#include <map>

namespace Modules::Advertising {

class IInGameAdvertisingAbTestData : public virtual General::Abstraction::IAdvertisingAbTestData {
public:
    using IntervalMap = std::map<General::Abstraction::AdModule, float>;

    // The minimum seconds between two availability-check events of one format and placement.
    virtual IntervalMap advertisingAvailabilityEventInfo() const = 0;
    virtual void SetAdvertisingAvailabilityEventInfo(IntervalMap value) = 0;
    // Banners need a player level above this.
    virtual int minLevelForBannerShowing() const = 0;
    virtual void SetMinLevelForBannerShowing(int value) = 0;
    // Timed interstitials need a player level above this.
    virtual int minLevelForInterstitialShowing() const = 0;
    virtual void SetMinLevelForInterstitialShowing(int value) = 0;
    // The minimum seconds since the last full-screen ad closed.
    virtual float delayBetweenInterstitials() const = 0;
    virtual void SetDelayBetweenInterstitials(float value) = 0;
    // The switches of the placements "BeforeResult", "AfterResult", "Background", "Inactivity".
    virtual bool isNeedShowInterstitialBeforeResult() const = 0;
    virtual void SetIsNeedShowInterstitialBeforeResult(bool value) = 0;
    virtual bool isNeedShowInterstitialAfterResult() const = 0;
    virtual void SetIsNeedShowInterstitialAfterResult(bool value) = 0;
    virtual bool isNeedShowInterstitialAfterBackground() const = 0;
    virtual void SetIsNeedShowInterstitialAfterBackground(bool value) = 0;
    virtual bool isNeedShowInactivityInterstitial() const = 0;
    virtual void SetIsNeedShowInactivityInterstitial(bool value) = 0;
    // The seconds without a touch before the "Inactivity" interstitial.
    virtual float delayBetweenInactivityInterstitials() const = 0;
    virtual void SetDelayBetweenInactivityInterstitials(float value) = 0;
    // The switches of "SettingsOpen", "SettingsClose", "GalleryOpen", "GalleryClose", "InGameRestart" and
    // "9ChestInterstitial".
    virtual bool isNeedShowSettingsOpenInterstitials() const = 0;
    virtual void SetIsNeedShowSettingsOpenInterstitials(bool value) = 0;
    virtual bool isNeedShowSettingsCloseInterstitials() const = 0;
    virtual void SetIsNeedShowSettingsCloseInterstitials(bool value) = 0;
    virtual bool isNeedShowGalleryOpenInterstitials() const = 0;
    virtual void SetIsNeedShowGalleryOpenInterstitials(bool value) = 0;
    virtual bool isNeedShowGalleryCloseInterstitials() const = 0;
    virtual void SetIsNeedShowGalleryCloseInterstitials(bool value) = 0;
    virtual bool isNeedShowInGameRestartInterstitial() const = 0;
    virtual void SetIsNeedShowInGameRestartInterstitial(bool value) = 0;
    virtual bool isNeedShow9ChestInterstitial() const = 0;
    virtual void SetIsNeedShow9ChestInterstitial(bool value) = 0;
};
BRINDLE_TYPE(IInGameAdvertisingAbTestData, "Modules.Advertising", "IInGameAdvertisingAbTestData", Interface,
             Bases<General::Abstraction::IAdvertisingAbTestData>);

} // namespace Modules::Advertising
