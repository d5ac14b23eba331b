/*
 * Connects the provider contract to the static bridge. Construction turns the configured formats
 * into modules; Initialize then subscribes to consent reports, hands over the remote keys, starts
 * the SDK and arms a time-out. A consent report and the time-out both end in
 * onServiceInitialized_, and the atomic consentReported_ lets the time-out, on the main thread,
 * see that a report has come in on the SDK's thread.
 */
#include "monetization/mediation/MoPubAdvertisingServiceImplementor.h"

#include "framework/runtime/CustomDebug.h"
#include "framework/runtime/Scheduler.h"
#include "monetization/mediation/MoPubBannerModuleImplementor.h"
#include "monetization/mediation/MoPubInterstitialModuleImplementor.h"
#include "monetization/mediation/MoPubRewardedVideoModuleImplementor.h"
#include "monetization/mediation/QxMoPubManager.h"
#include "monetization/mediation/QxMoPubSettings.h"
#include "runtime/EnumInfo.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"
#include "runtime/StringFormat.h"

#include <utility>

namespace Modules::MoPub {

using General::Abstraction::AdModule;

// The record is only stored here; its values reach the adapters in Initialize, so it may still be
// filled after construction.
MoPubAdvertisingServiceImplementor::MoPubAdvertisingServiceImplementor(
    std::shared_ptr<MoPubAbTestKeysData> moPubAbTestKeysData)
    : moPubSettings_(QxMoPubSettings::GetMoPubSettings()), moPubAbTestKeysData_(std::move(moPubAbTestKeysData)) {
    UpdateSupportedAdsModules();
}

MoPubAdvertisingServiceImplementor::MoPubAdvertisingServiceImplementor(MoPubSettings moPubSettings)
    : moPubSettings_(std::move(moPubSettings)) {
    UpdateSupportedAdsModules();
}

MoPubAdvertisingServiceImplementor::~MoPubAdvertisingServiceImplementor() {
    // The bridge's event is static and outlives the provider, so the handler has to be taken out
    // here; consentHandler_ must still be the one that Initialize added.
    QxMoPubManager::OnUserConsentStatusChange().Remove(consentHandler_);
}

// Rebuilds the list in the order of the settings' formats. The modules receive a reference to a
// provider still under construction, before any shared pointer owns it. An unknown format throws,
// and as both constructors call this, no provider is then created.
void MoPubAdvertisingServiceImplementor::UpdateSupportedAdsModules() {
    supportedAdsModules_.clear();
    for (const AdModule format : moPubSettings_.GetModules()) {
        switch (format) {
        case AdModule::RewardedVideo:
            supportedAdsModules_.push_back(std::make_shared<MoPubRewardedVideoModuleImplementor>(*this));
            break;
        case AdModule::Banner:
            supportedAdsModules_.push_back(std::make_shared<MoPubBannerModuleImplementor>(*this));
            break;
        case AdModule::Interstitial:
            supportedAdsModules_.push_back(std::make_shared<MoPubInterstitialModuleImplementor>(*this));
            break;
        default:
            throw Runtime::NotImplementedError(Runtime::Format(NotImplementedModuleError, Runtime::EnumName(format)));
        }
    }
}

void MoPubAdvertisingServiceImplementor::AddOnServiceInitialized(ServiceInitializedHandler handler) {
    onServiceInitialized_.Add(std::move(handler));
}

void MoPubAdvertisingServiceImplementor::RemoveOnServiceInitialized(const ServiceInitializedHandler& handler) {
    onServiceInitialized_.Remove(handler);
}

void MoPubAdvertisingServiceImplementor::SetUserConsent(bool isConsentAvailable) {
    QxMoPubManager::SetUserConsent(isConsentAvailable);
}

void MoPubAdvertisingServiceImplementor::Initialize() {
    // A second Initialize restarts the SDK but must not subscribe again, or each consent report
    // would be handled twice. The weak pointer is taken here because weak_from_this is still empty
    // during construction.
    if (!subscribed_) {
        // Held by shared pointer (as the settings hold it), the handler keeps the provider alive while a report
        // runs on the SDK's thread, and a report that comes while the provider is being destroyed finds it gone.
        if (const std::weak_ptr<MoPubAdvertisingServiceImplementor> weak = weak_from_this(); !weak.expired()) {
            consentHandler_ = ConsentHandler([weak](bool isConsentAvailable, AdActionResultType result,
                                                    const std::string& errorDescription) {
                if (const auto provider = weak.lock()) {
                    provider->QxMoPubManager_OnUserConsentStatusChange(isConsentAvailable, result, errorDescription);
                }
            });
        }
        // Added after the possible replacement above, so that the destructor removes the same
        // handler that was subscribed.
        QxMoPubManager::OnUserConsentStatusChange().Add(consentHandler_);
        subscribed_ = true;
    }
    // The keys must be in place before the bridge starts the SDK below, as the adapters read them
    // when their dictionaries are built.
    if (moPubAbTestKeysData_ != nullptr) {
        QxMoPubSettings::SetAbTestKeysData(moPubAbTestKeysData_);
    }
    // Cleared before the start: a report may arrive on the SDK's thread while the bridge call is
    // still running, and clearing afterwards would erase it and let the time-out report Failed.
    consentReported_ = false;
    QxMoPubManager::Initialize(moPubSettings_);
    const Scheduler::Callback timeout(this, &MoPubAdvertisingServiceImplementor::OnConsentTimeout);
    // The lock yields null when no shared pointer holds the provider; the raw pointer then serves
    // as the owner.
    const std::shared_ptr<MoPubAdvertisingServiceImplementor> owner = weak_from_this().lock();
    if (owner != nullptr) {
        Scheduler::CallMethodWithDelay(owner, timeout, ConsentTimeoutSeconds, true);
    } else {
        Scheduler::CallMethodWithDelay(this, timeout, ConsentTimeoutSeconds, true);
    }
}

// A report after 3 s makes this return silently at 10 s. With none by then, listeners get Failed,
// and a report at 12 s still raises the event again, so they must accept a second status.
void MoPubAdvertisingServiceImplementor::OnConsentTimeout() {
    if (consentReported_) {
        return;
    }
    CustomDebug::LogError("[MoPubAdvertisingServiceImplementor] no consent report from the SDK within " +
                          Runtime::ToString(ConsentTimeoutSeconds) + " s: the provider reports Failed");
    onServiceInitialized_.Invoke(*this, InitializationStatus::Failed);
}

void MoPubAdvertisingServiceImplementor::QxMoPubManager_OnUserConsentStatusChange(
    bool /*isConsentAvailable*/, AdActionResultType responseResultType, const std::string& /*errorDescription*/) {
    // Set before the listeners run, so a slow listener cannot let the time-out fire for a report
    // that has already come.
    consentReported_ = true;
    // Only the result decides the status; the consent flag itself is ignored, so a refusal
    // reported with Success still counts as a successful start.
    InitializationStatus status = InitializationStatus::None;
    if (responseResultType == AdActionResultType::Success) {
        status = InitializationStatus::Success;
    } else if (responseResultType == AdActionResultType::Error) {
        status = InitializationStatus::Failed;
    }
    onServiceInitialized_.Invoke(*this, status);
}

// The four show and hide calls go straight to the bridge, bypassing the format modules.
void MoPubAdvertisingServiceImplementor::ShowVideo() {
    QxMoPubManager::ShowVideo();
}

void MoPubAdvertisingServiceImplementor::ShowInterstitial() {
    QxMoPubManager::ShowInterstitial();
}

void MoPubAdvertisingServiceImplementor::ShowBanner() {
    QxMoPubManager::ShowBanner();
}

void MoPubAdvertisingServiceImplementor::HideBanner() {
    QxMoPubManager::HideBanner();
}

} // namespace Modules::MoPub
