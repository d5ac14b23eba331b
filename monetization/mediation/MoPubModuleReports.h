#pragma once
// MoPubModuleReports<Base>: what the mediation provider's three format modules share: they hear the bridge's
// seven ad reports for as long as they live and raise those of their own format as their module events, with
// the values in order (the revenue as the module events carry it). Reports of another format are ignored, so a
// banner report reaches only the banner module. Base is one of the abstract format modules.
//
// The handlers are added when the module is made and removed when it is destroyed, so a bridge report never
// reaches a module that is gone.
//
// Thread: the reports arrive on the main thread (the bridge delivers them there); made and destroyed on the main
// thread.

#include "monetization/mediation/QxMoPubManager.h"
#include "runtime/Delegate.h"

#include <cstdint>
#include <string>

namespace Modules::MoPub {

template <class Base> class MoPubModuleReports : public Base {
public:
    using AdModuleType = General::Abstraction::AdModule;
    using ResultType = General::Abstraction::AdActionResultType;

    explicit MoPubModuleReports(typename Base::Provider& service) : Base(service) {
        QxMoPubManager::OnAdRequested().Add(requested_);
        QxMoPubManager::OnAdRespond().Add(respond_);
        QxMoPubManager::OnImpressionDataReceive().Add(impression_);
        QxMoPubManager::OnMoPubAdShow().Add(show_);
        QxMoPubManager::OnMoPubAdHide().Add(hide_);
        QxMoPubManager::OnMoPubAdClick().Add(click_);
        QxMoPubManager::OnMoPubAdExpire().Add(expire_);
    }
    ~MoPubModuleReports() override {
        QxMoPubManager::OnAdRequested().Remove(requested_);
        QxMoPubManager::OnAdRespond().Remove(respond_);
        QxMoPubManager::OnImpressionDataReceive().Remove(impression_);
        QxMoPubManager::OnMoPubAdShow().Remove(show_);
        QxMoPubManager::OnMoPubAdHide().Remove(hide_);
        QxMoPubManager::OnMoPubAdClick().Remove(click_);
        QxMoPubManager::OnMoPubAdExpire().Remove(expire_);
    }
    MoPubModuleReports(const MoPubModuleReports&) = delete;
    MoPubModuleReports& operator=(const MoPubModuleReports&) = delete;
    MoPubModuleReports(MoPubModuleReports&&) = delete;
    MoPubModuleReports& operator=(MoPubModuleReports&&) = delete;

    void QxMoPubManager_OnAdRequested(AdModuleType adModule, const std::string& adIdentifier) {
        if (adModule == this->AdModule()) {
            this->Invoke_OnAdRequested(adIdentifier);
        }
    }
    void QxMoPubManager_OnAdRespond(AdModuleType adModule, std::int32_t delay, ResultType responseResultType,
                                    const std::string& errorDescription, const std::string& adIdentifier) {
        if (adModule == this->AdModule()) {
            this->Invoke_OnAdRespond(delay, responseResultType, errorDescription, adIdentifier);
        }
    }
    void QxMoPubManager_OnImpressionDataReceive(AdModuleType adModule, const std::string& impressionJsonData,
                                                const std::string& adIdentifier, double revenue) {
        if (adModule == this->AdModule()) {
            this->Invoke_OnImpressionDataReceive(impressionJsonData, adIdentifier, static_cast<float>(revenue));
        }
    }
    void QxMoPubManager_OnMoPubAdShow(AdModuleType adModule, ResultType responseResultType, std::int32_t delay,
                                      const std::string& errorDescription, const std::string& adIdentifier) {
        if (adModule == this->AdModule()) {
            this->Invoke_OnAdShow(responseResultType, delay, errorDescription, adIdentifier);
        }
    }
    void QxMoPubManager_OnMoPubAdHide(AdModuleType adModule, ResultType responseResultType,
                                      const std::string& errorDescription, const std::string& adIdentifier) {
        if (adModule == this->AdModule()) {
            this->Invoke_OnAdHide(responseResultType, errorDescription, adIdentifier);
        }
    }
    void QxMoPubManager_OnMoPubAdClick(AdModuleType adModule, const std::string& adIdentifier) {
        if (adModule == this->AdModule()) {
            this->Invoke_OnAdClick(adIdentifier);
        }
    }
    void QxMoPubManager_OnMoPubAdExpire(AdModuleType adModule, std::int32_t delay, const std::string& adIdentifier) {
        if (adModule == this->AdModule()) {
            this->Invoke_OnAdExpire(delay, adIdentifier);
        }
    }

private:
    Runtime::Delegate<void(AdModuleType, const std::string&)> requested_{
        this, &MoPubModuleReports::QxMoPubManager_OnAdRequested};
    Runtime::Delegate<void(AdModuleType, std::int32_t, ResultType, const std::string&, const std::string&)> respond_{
        this, &MoPubModuleReports::QxMoPubManager_OnAdRespond};
    Runtime::Delegate<void(AdModuleType, const std::string&, const std::string&, double)> impression_{
        this, &MoPubModuleReports::QxMoPubManager_OnImpressionDataReceive};
    Runtime::Delegate<void(AdModuleType, ResultType, std::int32_t, const std::string&, const std::string&)> show_{
        this, &MoPubModuleReports::QxMoPubManager_OnMoPubAdShow};
    Runtime::Delegate<void(AdModuleType, ResultType, const std::string&, const std::string&)> hide_{
        this, &MoPubModuleReports::QxMoPubManager_OnMoPubAdHide};
    Runtime::Delegate<void(AdModuleType, const std::string&)> click_{
        this, &MoPubModuleReports::QxMoPubManager_OnMoPubAdClick};
    Runtime::Delegate<void(AdModuleType, std::int32_t, const std::string&)> expire_{
        this, &MoPubModuleReports::QxMoPubManager_OnMoPubAdExpire};
};

} // namespace Modules::MoPub
