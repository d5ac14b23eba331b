/*
 * Connects a format module to its listeners. Each Add and Remove pair edits one handler list, and
 * the matching raiser calls that list with the provider and format put in front of the module's
 * own arguments. One handler can therefore serve several modules and still tell which provider and
 * format an event came from. The lists are separate, so nothing here enforces an order between
 * events, such as a respond before a show.
 */
#include "monetization/ads/EventAdsImplementor.h"

#include <utility>

namespace Modules::Advertising {

void EventAdsImplementor::AddOnImpressionDataReceive(ImpressionDataReceiveHandler handler) {
    onImpressionDataReceive.Add(std::move(handler));
}
// Takes the handler to match against the list, so a subscriber has to keep or rebuild an equal one
// to unsubscribe.
void EventAdsImplementor::RemoveOnImpressionDataReceive(const ImpressionDataReceiveHandler& handler) {
    onImpressionDataReceive.Remove(handler);
}
void EventAdsImplementor::AddOnAdRequested(AdRequestedHandler handler) {
    onAdRequested.Add(std::move(handler));
}
void EventAdsImplementor::RemoveOnAdRequested(const AdRequestedHandler& handler) {
    onAdRequested.Remove(handler);
}
void EventAdsImplementor::AddOnAdRespond(AdRespondHandler handler) {
    onAdRespond.Add(std::move(handler));
}
void EventAdsImplementor::RemoveOnAdRespond(const AdRespondHandler& handler) {
    onAdRespond.Remove(handler);
}
void EventAdsImplementor::AddOnAdShow(AdShowHandler handler) {
    onAdShow.Add(std::move(handler));
}
void EventAdsImplementor::RemoveOnAdShow(const AdShowHandler& handler) {
    onAdShow.Remove(handler);
}
void EventAdsImplementor::AddOnAdHide(AdHideHandler handler) {
    onAdHide.Add(std::move(handler));
}
void EventAdsImplementor::RemoveOnAdHide(const AdHideHandler& handler) {
    onAdHide.Remove(handler);
}
void EventAdsImplementor::AddOnAdClick(AdClickHandler handler) {
    onAdClick.Add(std::move(handler));
}
void EventAdsImplementor::RemoveOnAdClick(const AdClickHandler& handler) {
    onAdClick.Remove(handler);
}
void EventAdsImplementor::AddOnAdExpire(AdExpireHandler handler) {
    onAdExpire.Add(std::move(handler));
}
void EventAdsImplementor::RemoveOnAdExpire(const AdExpireHandler& handler) {
    onAdExpire.Remove(handler);
}

// An event without handlers does nothing, so the raisers need no check of their own.
void EventAdsImplementor::Invoke_OnImpressionDataReceive(const std::string& impressionJsonData,
                                                         const std::string& adIdentifier, float revenue) {
    // AdModule() is a virtual call made at raise time and is pure in this class, so no event may
    // be raised from this class's constructor or destructor. The JSON text is passed on unparsed,
    // beside the revenue.
    onImpressionDataReceive.Invoke(advertisingService, AdModule(), impressionJsonData, adIdentifier, revenue);
}
void EventAdsImplementor::Invoke_OnAdRequested(const std::string& adIdentifier) {
    onAdRequested.Invoke(advertisingService, AdModule(), adIdentifier);
}
void EventAdsImplementor::Invoke_OnAdRespond(int delay, Result responseResultType, const std::string& errorDescription,
                                             const std::string& adIdentifier) {
    // An override that adds work must call this version by its qualified name; a plain call would
    // dispatch back to the override and recurse. Here the delay comes before the result.
    onAdRespond.Invoke(advertisingService, AdModule(), delay, responseResultType, errorDescription, adIdentifier);
}
void EventAdsImplementor::Invoke_OnAdShow(Result responseResultType, int delay, const std::string& errorDescription,
                                          const std::string& adIdentifier) {
    // The result comes before the delay, the reverse of the respond event, so arguments cannot be
    // copied from one raiser to the other.
    onAdShow.Invoke(advertisingService, AdModule(), responseResultType, delay, errorDescription, adIdentifier);
}
void EventAdsImplementor::Invoke_OnAdHide(Result responseResultType, const std::string& errorDescription,
                                          const std::string& adIdentifier) {
    // Carries no delay, unlike respond and show.
    onAdHide.Invoke(advertisingService, AdModule(), responseResultType, errorDescription, adIdentifier);
}
void EventAdsImplementor::Invoke_OnAdClick(const std::string& adIdentifier) {
    onAdClick.Invoke(advertisingService, AdModule(), adIdentifier);
}
void EventAdsImplementor::Invoke_OnAdExpire(int delay, const std::string& adIdentifier) {
    // The strings reach handlers as references to the raiser's arguments, so a handler that needs
    // the identifier later must copy it.
    onAdExpire.Invoke(advertisingService, AdModule(), delay, adIdentifier);
}

} // namespace Modules::Advertising
