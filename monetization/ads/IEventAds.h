#pragma once
// IEventAds: the seven events through which an ad provider's format module reports what happens to its ads
// (requested, load answer, impression data, shown, hidden, clicked, expired), and the raisers the provider
// calls to report them. EventAdsImplementor (EventAdsImplementor.h) is the common base that implements it.
//
// Every handler receives the owning provider and the module's format first, then the report's own values.
// Texts are never absent: a report without an error description or ad id carries the empty text. Note that
// OnAdShow and OnAdRespond carry the result and the delay in opposite orders.
//
// Threads: subscribing and unsubscribing are safe from any thread; a raiser runs the handlers on its own thread
// (the providers of this system raise on the main thread).

#include "framework/runtime/abstraction/AdModule.h"
#include "framework/runtime/abstraction/IAdvertisingService.h"
#include "runtime/Delegate.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <string>

namespace Modules::Advertising {

class IEventAds : public virtual Runtime::Object {
public:
    using Provider = General::Abstraction::IAdvertisingService;
    using Format = General::Abstraction::AdModule;
    using Result = General::Abstraction::AdActionResultType;

    using ImpressionDataReceiveHandler =
        Runtime::Delegate<void(Provider& provider, Format format, const std::string& impressionJsonData,
                               const std::string& adIdentifier, float revenue)>;
    using AdRequestedHandler =
        Runtime::Delegate<void(Provider& provider, Format format, const std::string& adIdentifier)>;
    using AdRespondHandler =
        Runtime::Delegate<void(Provider& provider, Format format, int delay, Result result,
                               const std::string& errorDescription, const std::string& adIdentifier)>;
    using AdShowHandler = Runtime::Delegate<void(Provider& provider, Format format, Result result, int delay,
                                                 const std::string& errorDescription, const std::string& adIdentifier)>;
    using AdHideHandler = Runtime::Delegate<void(Provider& provider, Format format, Result result,
                                                 const std::string& errorDescription, const std::string& adIdentifier)>;
    using AdClickHandler = Runtime::Delegate<void(Provider& provider, Format format, const std::string& adIdentifier)>;
    using AdExpireHandler =
        Runtime::Delegate<void(Provider& provider, Format format, int delay, const std::string& adIdentifier)>;

    // Subscribing the same handler twice runs it twice; unsubscribing drops the most recent equal one and does
    // nothing when none is subscribed.
    virtual void AddOnImpressionDataReceive(ImpressionDataReceiveHandler handler) = 0;
    virtual void RemoveOnImpressionDataReceive(const ImpressionDataReceiveHandler& handler) = 0;
    virtual void AddOnAdRequested(AdRequestedHandler handler) = 0;
    virtual void RemoveOnAdRequested(const AdRequestedHandler& handler) = 0;
    virtual void AddOnAdRespond(AdRespondHandler handler) = 0;
    virtual void RemoveOnAdRespond(const AdRespondHandler& handler) = 0;
    virtual void AddOnAdShow(AdShowHandler handler) = 0;
    virtual void RemoveOnAdShow(const AdShowHandler& handler) = 0;
    virtual void AddOnAdHide(AdHideHandler handler) = 0;
    virtual void RemoveOnAdHide(const AdHideHandler& handler) = 0;
    virtual void AddOnAdClick(AdClickHandler handler) = 0;
    virtual void RemoveOnAdClick(const AdClickHandler& handler) = 0;
    virtual void AddOnAdExpire(AdExpireHandler handler) = 0;
    virtual void RemoveOnAdExpire(const AdExpireHandler& handler) = 0;

    // The raisers: each calls its event's handlers, in subscription order, with the owning provider, the
    // module's format and its own arguments. A handler's failure stops the handlers after it and reaches the
    // caller.
    virtual void Invoke_OnImpressionDataReceive(const std::string& impressionJsonData, const std::string& adIdentifier,
                                                float revenue) = 0;
    virtual void Invoke_OnAdRequested(const std::string& adIdentifier) = 0;
    virtual void Invoke_OnAdRespond(int delay, Result responseResultType, const std::string& errorDescription,
                                    const std::string& adIdentifier) = 0;
    virtual void Invoke_OnAdShow(Result responseResultType, int delay, const std::string& errorDescription,
                                 const std::string& adIdentifier) = 0;
    virtual void Invoke_OnAdHide(Result responseResultType, const std::string& errorDescription,
                                 const std::string& adIdentifier) = 0;
    virtual void Invoke_OnAdClick(const std::string& adIdentifier) = 0;
    virtual void Invoke_OnAdExpire(int delay, const std::string& adIdentifier) = 0;
};
BRINDLE_TYPE(IEventAds, "Modules.Advertising", "IEventAds", Interface);

} // namespace Modules::Advertising
