#pragma once
// A scripted ad provider for the advertising room's tests: one module per format, each with a readiness flag
// the test sets, a record of the calls made on it, and an optional script that answers a show at once (a
// show report, then a hide report, or nothing). Start reports are made by the test through ReportStart.

#include "framework/runtime/IInitializable.h"
#include "framework/runtime/abstraction/IAdvertisingService.h"
#include "monetization/ads/BannerModuleImplementor.h"
#include "monetization/ads/InterstitialModuleImplementor.h"
#include "monetization/ads/RewardedVideoModuleImplementor.h"
#include "runtime/ConcurrentEvent.h"
#include "runtime/Errors.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace AdsTests {

using Modules::General::Abstraction::AdActionResultType;
using Modules::General::Abstraction::AdModule;
using Modules::General::Abstraction::IAdvertisingService;
using Modules::General::InitializationQueue::InitializationStatus;
using Modules::General::ServicesInitialization::IInitializable;

// What a module does when it is asked to show: report the show with `show` (none: no report), then, when it
// is set, the hide with `hide`.
struct ShowScript {
    std::optional<AdActionResultType> show;
    std::optional<AdActionResultType> hide;
};

// The calls every fake module notes: "ShowVideo(boss)", "ShowBanner(Default)", "HideBanner", "IsVideoAvailable".
struct ModuleRecord {
    bool ready = false;
    std::optional<ShowScript> script;
    std::vector<std::string> calls;
    int availabilityReads = 0;
    // Banners: whether HideBanner reports the hide at once.
    bool reportsHide = true;
};

template <class Base> class FakeModule : public Base {
public:
    explicit FakeModule(IAdvertisingService& service) : Base(service) {}
    ModuleRecord record;
    bool throwOnShow = false;

protected:
    bool Ready() const {
        ++const_cast<ModuleRecord&>(record).availabilityReads;
        return record.ready;
    }
    void Shown(const std::string& call) {
        record.calls.push_back(call);
        if (throwOnShow) {
            throw Runtime::InvalidOperationError("show failed");
        }
        if (!record.script) {
            return;
        }
        const ShowScript script = *record.script;
        if (script.show) {
            this->Invoke_OnAdShow(*script.show, 0, *script.show == AdActionResultType::Error ? "no fill" : "", "ad-1");
        }
        if (script.hide) {
            this->Invoke_OnAdHide(*script.hide, "", "ad-1");
        }
    }
};

class FakeVideoModule final : public FakeModule<Modules::Advertising::RewardedVideoModuleImplementor> {
public:
    BRINDLE_OBJECT(FakeVideoModule)
    using FakeModule::FakeModule;
    bool IsVideoAvailable() const override { return Ready(); }
    void SetIsVideoAvailable(bool value) override { record.ready = value; }
    void ShowVideo(const std::string& placementName) override { Shown("ShowVideo(" + placementName + ")"); }
};

class FakeInterstitialModule final : public FakeModule<Modules::Advertising::InterstitialModuleImplementor> {
public:
    BRINDLE_OBJECT(FakeInterstitialModule)
    using FakeModule::FakeModule;
    bool IsInterstitialAvailable() const override { return Ready(); }
    void SetIsInterstitialAvailable(bool value) override { record.ready = value; }
    void ShowInterstitial(const std::string& placementName) override {
        Shown("ShowInterstitial(" + placementName + ")");
    }
};

class FakeBannerModule final : public FakeModule<Modules::Advertising::BannerModuleImplementor> {
public:
    BRINDLE_OBJECT(FakeBannerModule)
    using FakeModule::FakeModule;
    bool IsBannerAvailable() const override { return Ready(); }
    void SetIsBannerAvailable(bool value) override { record.ready = value; }
    void ShowBanner(const std::string& placementName) override { Shown("ShowBanner(" + placementName + ")"); }
    void HideBanner() override {
        record.calls.push_back("HideBanner");
        if (record.reportsHide) {
            Invoke_OnAdHide(AdActionResultType::Success, "", "banner-1");
        }
    }
};

class FakeAdProvider : public IAdvertisingService {
public:
    BRINDLE_OBJECT(FakeAdProvider)

    explicit FakeAdProvider(std::string name = "fake", bool supported = true)
        : video(std::make_shared<FakeVideoModule>(*this)),
          interstitial(std::make_shared<FakeInterstitialModule>(*this)),
          banner(std::make_shared<FakeBannerModule>(*this)), name_(std::move(name)), supported_(supported) {}
    FakeAdProvider(const FakeAdProvider&) = delete;
    FakeAdProvider& operator=(const FakeAdProvider&) = delete;
    FakeAdProvider(FakeAdProvider&&) = delete;
    FakeAdProvider& operator=(FakeAdProvider&&) = delete;
    ~FakeAdProvider() override = default;

    std::shared_ptr<FakeVideoModule> video;
    std::shared_ptr<FakeInterstitialModule> interstitial;
    std::shared_ptr<FakeBannerModule> banner;
    // Reported inside Initialize when set.
    std::optional<InitializationStatus> startStatus = InitializationStatus::Success;
    int initializeCalls = 0;

    void ReportStart(InitializationStatus status) { started_.Invoke(*this, status); }
    // Every format has an ad ready.
    void AllReady() {
        video->record.ready = true;
        interstitial->record.ready = true;
        banner->record.ready = true;
    }
    // The module of a full-screen format (rewarded video or interstitial).
    Modules::Advertising::EventAdsImplementor& FullScreen(AdModule module) {
        if (module == AdModule::RewardedVideo) {
            return *video;
        }
        return *interstitial;
    }

    bool IsSupportedByCurrentPlatform() const override { return supported_; }
    std::string ServiceName() const override { return name_; }
    std::vector<std::shared_ptr<Modules::Advertising::IEventAds>> SupportedAdsModules() const override {
        return {video, interstitial, banner};
    }
    void AddOnServiceInitialized(ServiceInitializedHandler handler) override { started_.Add(std::move(handler)); }
    void RemoveOnServiceInitialized(const ServiceInitializedHandler& handler) override { started_.Remove(handler); }
    bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override {}
    void SetUserConsent(bool /*isConsentAvailable*/) override {}
    void Initialize() override {
        ++initializeCalls;
        if (startStatus) {
            ReportStart(*startStatus);
        }
    }

private:
    Runtime::ConcurrentEvent<IInitializable&, InitializationStatus> started_;
    std::string name_;
    bool supported_;
};
BRINDLE_TYPE(FakeAdProvider, "AdsTests", "FakeAdProvider", Bases<IAdvertisingService>);

// A second provider class, so that the provider map by run-time type has two entries.
class OtherFakeAdProvider final : public FakeAdProvider {
public:
    BRINDLE_OBJECT(OtherFakeAdProvider)
    using FakeAdProvider::FakeAdProvider;
};
BRINDLE_TYPE(OtherFakeAdProvider, "AdsTests", "OtherFakeAdProvider", Bases<FakeAdProvider>);

} // namespace AdsTests
