#pragma once
// IAdvertisingManager: the one service through which the game asks for advertisements by format and
// placement name. It reports its start-up through IInitializationResultNotifier.

#include "framework/runtime/abstraction/AdModule.h"
#include "framework/runtime/abstraction/AdvertisingPlacement.h"
#include "framework/runtime/abstraction/IAdvertisingAbTestData.h"
#include "framework/runtime/abstraction/IAdvertisingNecessaryInfo.h"
#include "framework/runtime/abstraction/IAdvertisingService.h"
#include "framework/runtime/abstraction/IInitializationResultNotifier.h"
#include "framework/runtime/abstraction/RewardedVideoPlacementSettings.h"
#include "runtime/Delegate.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace Modules::General::Abstraction {

class IAdvertisingManager : public virtual IInitializationResultNotifier {
public:
    using AdEventHandler = Runtime::Delegate<void(AdModule module, AdActionResultType result)>;
    using AdResultCallback = Runtime::Delegate<void(AdActionResultType result)>;

    // Events OnAdShow and OnAdHide: every show and hide report of every format.
    virtual void AddOnAdShow(AdEventHandler handler) = 0;
    virtual void RemoveOnAdShow(const AdEventHandler& handler) = 0;
    virtual void AddOnAdHide(AdEventHandler handler) = 0;
    virtual void RemoveOnAdHide(const AdEventHandler& handler) = 0;

    virtual void Initialize(std::vector<std::shared_ptr<IAdvertisingService>> adServices,
                            std::shared_ptr<IAdvertisingNecessaryInfo> advertisingInfo,
                            std::vector<std::shared_ptr<IAdvertisingAbTestData>> abTestData,
                            std::vector<AdvertisingPlacement> advertisingPlacements) = 0;
    // Answers through `callback` (which may be empty) with one result.
    virtual void TryShowAdByModule(AdModule module, const std::string& adShowingPlacement,
                                   AdResultCallback callback) = 0;
    virtual void TryHideAdByModule(AdModule module, AdResultCallback callback) = 0;
    virtual bool IsAdModuleByPlacementAvailable(AdModule module, const std::string& placementName) = 0;
    virtual RewardedVideoPlacementSettings GetPlacementSettings(const std::string& placement) = 0;
    // Seconds without a touch, kept by the game frame by frame.
    virtual void UpdateInactivityTimer(float deltaTime) = 0;
    virtual void ResetInactivityTimer() = 0;

    // The started provider whose run-time type is exactly `providerType`, or none.
    virtual std::shared_ptr<IAdvertisingService> GetService(const Runtime::TypeInfo& providerType) = 0;
    // The started provider of type T, or none.
    template <class T> std::shared_ptr<T> GetService() {
        return std::dynamic_pointer_cast<T>(GetService(Runtime::TypeOf<T>()));
    }

    virtual bool IsInterstitialShouldBeBlocked() const = 0;
    virtual void SetIsInterstitialShouldBeBlocked(bool value) = 0;
    virtual bool IsFullScreenAdShowing() const = 0;
};
BRINDLE_TYPE(IAdvertisingManager, "Modules.General.Abstraction", "IAdvertisingManager", Interface,
             Bases<IInitializationResultNotifier>);

} // namespace Modules::General::Abstraction
