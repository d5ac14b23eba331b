#pragma once
// MoPubAdvertisingServiceImplementor: the ad provider "mopub", the mediation SDK behind the advertisement manager's
// provider contract. It owns one format module per configured format entry (MoPubRewardedVideoModuleImplementor,
// MoPubInterstitialModuleImplementor, MoPubBannerModuleImplementor; two entries of a format give two modules), and
// starts the SDK through the bridge (QxMoPubManager).
//
// Start, as the services initializer drives it: SetUserConsent passes the flag it is given on to the SDK (the
// initializer gives true when no privacy manager exists, as in this game); Initialize subscribes to the bridge's
// consent reports, applies the remote keys when the provider has a record (read now, after the A/B-test service
// filled it), and starts the SDK with the settings snapshot taken at construction. Every consent report raises
// OnServiceInitialized: Success for Success, Failed for Error, None for anything else.
//
// Time-out: an SDK that never reports consent would keep the advertisement manager, and the start-up queue behind
// it, waiting for ever. When no consent report has come ConsentTimeoutSeconds (10 s of real time) after
// Initialize, the provider reports Failed, as for an SDK that failed to start, and logs it; a report that comes
// later is still passed on. Ten seconds leaves the SDK room for a slow mobile network (its consent answer comes
// from its servers), yet the player never waits on the loader screen for longer than that.
//
// Ownership: meant to be owned by std::shared_ptr (the settings hold it so), so the time-out of a provider that is
// gone is dropped and a consent report racing its destruction on the SDK's thread finds it gone. Its modules hold it as
// their owning provider; the bridge's events hold its and its modules' handlers only while they live.
//
// Thread: construction, Initialize and the shows on the main thread; the consent handler, and so
// OnServiceInitialized, on the SDK's thread; the time-out on the main thread.

#include "framework/runtime/abstraction/IAdvertisingService.h"
#include "monetization/ads/IEventAds.h"
#include "monetization/mediation/MoPubAbTestKeysData.h"
#include "monetization/mediation/MoPubSettings.h"
#include "runtime/ConcurrentEvent.h"
#include "runtime/Delegate.h"
#include "runtime/TypeInfo.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace Modules::MoPub {

class MoPubAdvertisingServiceImplementor final
    : public General::Abstraction::IAdvertisingService,
      public std::enable_shared_from_this<MoPubAdvertisingServiceImplementor> {
public:
    BRINDLE_OBJECT(MoPubAdvertisingServiceImplementor)

    using InitializationStatus = General::InitializationQueue::InitializationStatus;
    using AdActionResultType = General::Abstraction::AdActionResultType;
    using ModuleList = std::vector<std::shared_ptr<Advertising::IEventAds>>;

    static constexpr float ConsentTimeoutSeconds = 10.0F;
    static constexpr const char* NotImplementedModuleError = "Module {0} not implemented in MoPub";

    // With the remote keys (may be null) and the settings asset's snapshot, taken now.
    explicit MoPubAdvertisingServiceImplementor(std::shared_ptr<MoPubAbTestKeysData> moPubAbTestKeysData);
    // With these settings and no remote keys.
    explicit MoPubAdvertisingServiceImplementor(MoPubSettings moPubSettings);
    ~MoPubAdvertisingServiceImplementor() override;
    MoPubAdvertisingServiceImplementor(const MoPubAdvertisingServiceImplementor&) = delete;
    MoPubAdvertisingServiceImplementor& operator=(const MoPubAdvertisingServiceImplementor&) = delete;
    MoPubAdvertisingServiceImplementor(MoPubAdvertisingServiceImplementor&&) = delete;
    MoPubAdvertisingServiceImplementor& operator=(MoPubAdvertisingServiceImplementor&&) = delete;

    bool IsSupportedByCurrentPlatform() const override { return true; }
    std::string ServiceName() const override { return "mopub"; }
    ModuleList SupportedAdsModules() const override { return supportedAdsModules_; }
    void SetSupportedAdsModules(ModuleList modules) { supportedAdsModules_ = std::move(modules); }

    void AddOnServiceInitialized(ServiceInitializedHandler handler) override;
    void RemoveOnServiceInitialized(const ServiceInitializedHandler& handler) override;
    bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override {}
    void SetUserConsent(bool isConsentAvailable) override;
    void Initialize() override;

    void ShowVideo();
    void ShowInterstitial();
    void ShowBanner();
    void HideBanner();

    void QxMoPubManager_OnUserConsentStatusChange(bool isConsentAvailable, AdActionResultType responseResultType,
                                                  const std::string& errorDescription);

    const MoPubSettings& Settings() const noexcept { return moPubSettings_; }

private:
    // One module per format entry; NotImplementedError for a format other than the three.
    void UpdateSupportedAdsModules();
    void OnConsentTimeout();

    MoPubSettings moPubSettings_;
    std::shared_ptr<MoPubAbTestKeysData> moPubAbTestKeysData_;
    ModuleList supportedAdsModules_;
    Runtime::ConcurrentEvent<IInitializable&, InitializationStatus> onServiceInitialized_;
    using ConsentHandler = Runtime::Delegate<void(bool, AdActionResultType, const std::string&)>;
    // Bound to this provider; Initialize replaces it by one through a weak pointer when the provider is shared.
    ConsentHandler consentHandler_{this, &MoPubAdvertisingServiceImplementor::QxMoPubManager_OnUserConsentStatusChange};
    std::atomic<bool> consentReported_{false};
    bool subscribed_ = false;
};
BRINDLE_TYPE(MoPubAdvertisingServiceImplementor, "Modules.MoPub", "MoPubAdvertisingServiceImplementor",
             Bases<General::Abstraction::IAdvertisingService>);

} // namespace Modules::MoPub
