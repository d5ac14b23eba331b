/*
 * Takes reports of what happened to a cross-promotion ad and signals when conversion data has
 * arrived. The tracking calls return nothing, so a caller does not learn from them whether a
 * report went through. The conversion event carries no arguments either; it only tells a listener
 * that the data came.
 */
#pragma once
// ICrossPromoTracker: the attribution tracking of cross-promotion ads. The attribution bridge implements it;
// nothing in this game calls it.

#include "framework/runtime/abstraction/ICrossPromoAdData.h"
#include "runtime/Delegate.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>

namespace Modules::General::Abstraction {

class ICrossPromoTracker : public virtual Runtime::Object {
public:
    using ConversionDataReceivedHandler = Runtime::Delegate<void()>;

    virtual std::string CampaignName() const = 0;
    virtual void Initialize() = 0;
    virtual void TrackImpression(std::shared_ptr<ICrossPromoAdData> data, const std::string& placement,
                                 const std::string& version) = 0;
    virtual void TrackClickAndOpenStore(std::shared_ptr<ICrossPromoAdData> data, const std::string& placement,
                                        const std::string& version) = 0;
    // Here the ad comes third, after two strings, and isWatched is text rather than a bool.
    // Swapped string arguments still compile, so check their order at the call.
    virtual void TrackAdShow(const std::string& eventName, const std::string& status,
                             std::shared_ptr<ICrossPromoAdData> data, const std::string& isWatched) = 0;
    // Event OnConversionDataReceived.
    virtual void AddOnConversionDataReceived(ConversionDataReceivedHandler handler) = 0;
    // The handler is identified by a delegate, so a subscriber must be able to present again the
    // one it added.
    virtual void RemoveOnConversionDataReceived(const ConversionDataReceivedHandler& handler) = 0;
};
BRINDLE_TYPE(ICrossPromoTracker, "Modules.General.Abstraction", "ICrossPromoTracker", Interface);

} // namespace Modules::General::Abstraction
