#pragma once
// EditorAdvertisingServiceImplementor: the simulated ad provider "editor", which stands in for a real ad network
// during development: its ads are drawn by the game itself on the simulated screen (AdvertisingEditorCanvas). It
// says it is not supported on any platform, so the advertisement manager leaves it out; it works all the same
// when something starts it.
//
// Start: Initialize reports Success at once, and one second of game time later (on the main thread) every
// module gets a Success load report (delay 1, empty texts), which makes its format available for good.
//
// Ownership: meant to be owned by std::shared_ptr, so the delayed load reports of a provider that is gone are
// dropped. It owns its modules.
//
// Thread: construction on the main thread; Initialize on the main thread or a worker (it only reports and hands
// the delayed call to the scheduler, which takes it from any thread); everything else on the main thread.

#include "framework/runtime/abstraction/IAdvertisingService.h"
#include "monetization/ads/IEventAds.h"
#include "monetization/ads/simulated/AdvertisingEditorSettings.h"
#include "runtime/ConcurrentEvent.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace Modules::Advertising {

class EditorAdvertisingServiceImplementor final
    : public General::Abstraction::IAdvertisingService,
      public std::enable_shared_from_this<EditorAdvertisingServiceImplementor> {
public:
    BRINDLE_OBJECT(EditorAdvertisingServiceImplementor)

    using InitializationStatus = General::InitializationQueue::InitializationStatus;
    using ModuleList = std::vector<std::shared_ptr<IEventAds>>;

    static constexpr float LoadDelaySeconds = 1.0F;

    // NotImplementedError "Module {0} not implemented in MoPub" for a format other than the three.
    explicit EditorAdvertisingServiceImplementor(AdvertisingEditorSettings settings);
    EditorAdvertisingServiceImplementor(const EditorAdvertisingServiceImplementor&) = delete;
    EditorAdvertisingServiceImplementor& operator=(const EditorAdvertisingServiceImplementor&) = delete;
    EditorAdvertisingServiceImplementor(EditorAdvertisingServiceImplementor&&) = delete;
    EditorAdvertisingServiceImplementor& operator=(EditorAdvertisingServiceImplementor&&) = delete;
    ~EditorAdvertisingServiceImplementor() override = default;

    bool IsSupportedByCurrentPlatform() const override { return false; }
    std::string ServiceName() const override { return "editor"; }
    ModuleList SupportedAdsModules() const override { return supportedAdsModules_; }

    void AddOnServiceInitialized(ServiceInitializedHandler handler) override;
    void RemoveOnServiceInitialized(const ServiceInitializedHandler& handler) override;
    // True once the main-thread scheduler exists.
    bool IsAsyncInitializationEnabled() const override;
    void PreInitialize() override {}
    void SetUserConsent(bool /*isConsentAvailable*/) override {}
    void Initialize() override;

    const AdvertisingEditorSettings& Settings() const noexcept { return *advertisingEditorSettings_; }

private:
    void ReportLoaded();

    std::shared_ptr<const AdvertisingEditorSettings> advertisingEditorSettings_;
    ModuleList supportedAdsModules_;
    Runtime::ConcurrentEvent<IInitializable&, InitializationStatus> onServiceInitialized_;
};
BRINDLE_TYPE(EditorAdvertisingServiceImplementor, "Modules.Advertising", "EditorAdvertisingServiceImplementor",
             Bases<General::Abstraction::IAdvertisingService>);

} // namespace Modules::Advertising
