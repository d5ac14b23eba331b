#pragma once
// EventAdsImplementor: the common base of every format module; it holds the seven module events of IEventAds
// and raises them with the owning provider and the module's format in front.
//
// The module does not own its provider: the provider owns its modules (its SupportedAdsModules list), so the
// provider given to the constructor outlives the module. Inside classes derived from this one the name
// AdModule is the member below; the format type is IEventAds::Format.
//
// Derived modules may override the load, show and hide raisers (to note a load, for example) and then call
// this base's raiser to reach the handlers; the other four raisers are final.
//
// Threads: subscribing and unsubscribing are safe from any thread (each handler list is replaced as a whole);
// a raiser runs the handlers on the calling thread.

#include "monetization/ads/IEventAds.h"
#include "runtime/ConcurrentEvent.h"
#include "runtime/TypeInfo.h"

#include <string>

namespace Modules::Advertising {

class EventAdsImplementor : public virtual IEventAds {
public:
    explicit EventAdsImplementor(Provider& service) : advertisingService(service) {}
    EventAdsImplementor(const EventAdsImplementor&) = delete;
    EventAdsImplementor& operator=(const EventAdsImplementor&) = delete;
    EventAdsImplementor(EventAdsImplementor&&) = delete;
    EventAdsImplementor& operator=(EventAdsImplementor&&) = delete;
    ~EventAdsImplementor() override = default;

    void AddOnImpressionDataReceive(ImpressionDataReceiveHandler handler) override;
    void RemoveOnImpressionDataReceive(const ImpressionDataReceiveHandler& handler) override;
    void AddOnAdRequested(AdRequestedHandler handler) override;
    void RemoveOnAdRequested(const AdRequestedHandler& handler) override;
    void AddOnAdRespond(AdRespondHandler handler) override;
    void RemoveOnAdRespond(const AdRespondHandler& handler) override;
    void AddOnAdShow(AdShowHandler handler) override;
    void RemoveOnAdShow(const AdShowHandler& handler) override;
    void AddOnAdHide(AdHideHandler handler) override;
    void RemoveOnAdHide(const AdHideHandler& handler) override;
    void AddOnAdClick(AdClickHandler handler) override;
    void RemoveOnAdClick(const AdClickHandler& handler) override;
    void AddOnAdExpire(AdExpireHandler handler) override;
    void RemoveOnAdExpire(const AdExpireHandler& handler) override;

    void Invoke_OnImpressionDataReceive(const std::string& impressionJsonData, const std::string& adIdentifier,
                                        float revenue) final;
    void Invoke_OnAdRequested(const std::string& adIdentifier) final;
    void Invoke_OnAdRespond(int delay, Result responseResultType, const std::string& errorDescription,
                            const std::string& adIdentifier) override;
    void Invoke_OnAdShow(Result responseResultType, int delay, const std::string& errorDescription,
                         const std::string& adIdentifier) override;
    void Invoke_OnAdHide(Result responseResultType, const std::string& errorDescription,
                         const std::string& adIdentifier) override;
    void Invoke_OnAdClick(const std::string& adIdentifier) final;
    void Invoke_OnAdExpire(int delay, const std::string& adIdentifier) final;

    // The module's format, fixed by the format bases.
    virtual Format AdModule() const = 0;

    // The owning provider, the first argument of every event.
    Provider& AdvertisingService() const noexcept { return advertisingService; }

private:
    Runtime::ConcurrentEvent<Provider&, Format, const std::string&, const std::string&, float> onImpressionDataReceive;
    Runtime::ConcurrentEvent<Provider&, Format, const std::string&> onAdRequested;
    Runtime::ConcurrentEvent<Provider&, Format, int, Result, const std::string&, const std::string&> onAdRespond;
    Runtime::ConcurrentEvent<Provider&, Format, Result, int, const std::string&, const std::string&> onAdShow;
    Runtime::ConcurrentEvent<Provider&, Format, Result, const std::string&, const std::string&> onAdHide;
    Runtime::ConcurrentEvent<Provider&, Format, const std::string&> onAdClick;
    Runtime::ConcurrentEvent<Provider&, Format, int, const std::string&> onAdExpire;
    Provider& advertisingService;
};
BRINDLE_TYPE(EventAdsImplementor, "Modules.Advertising", "EventAdsImplementor", Abstract, Bases<IEventAds>);

} // namespace Modules::Advertising
