#pragma once
// IUiAdvertisingInfo: per-screen interstitial switches a game may offer its screens. Nothing in this game
// implements or reads it; the manager's rules read the same switches from IInGameAdvertisingAbTestData.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

namespace Modules::Advertising {

class IUiAdvertisingInfo : public virtual Runtime::Object {
public:
    virtual bool IsGalleryScreenShowInterstitialAvailable() const = 0;
    virtual bool IsGalleryScreenCloseInterstitialAvailable() const = 0;
    virtual bool IsSettingsScreenOpenInterstitialAvailable() const = 0;
    virtual bool IsSettingsScreenCloseInterstitialAvailable() const = 0;
    virtual bool IsApplicationBackgroundInterstitialAvailable() const = 0;
    virtual bool IsApplicationInactivityInterstitialAvailable() const = 0;
    virtual bool IsInterstitialAfterResultAvailable() const = 0;
    virtual bool IsInterstitialBeforeResultAvailable() const = 0;
    virtual bool IsInGameRestartInterstitialAvailable() const = 0;
    virtual float InactivityGameTimeInterstitial() const = 0;
};
BRINDLE_TYPE(IUiAdvertisingInfo, "Modules.Advertising", "IUiAdvertisingInfo", Interface);

} // namespace Modules::Advertising
