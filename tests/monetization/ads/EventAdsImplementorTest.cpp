/*
 * Checks the event side of an ad module: handlers are added to a module, its Invoke_ methods raise
 * the events, and the handlers' traces or counts show what arrived. The modules come from a fake
 * provider, which passes itself to each one, and that is how a handler gets to see the provider.
 * Raising is synchronous, so results are read right after the call and an exception from a handler
 * comes out of the raise itself. The cases cover the values passed on, the format each base
 * reports, and how repeated, removed and throwing subscriptions behave.
 */
#include "monetization/ads/EventAdsImplementor.h"

#include "tests/monetization/ads/FakeAdProvider.h"

#include "runtime/EnumInfo.h"
#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AdsTests {
namespace {

using Modules::Advertising::IEventAds;

// Every raiser hands the owning provider, the module's format and its own values, in the event's order, to
// its handlers; the load and show events carry result and delay in opposite orders.
TEST(EventAdsImplementorTest, EveryRaiserCallsItsHandlersWithProviderFormatAndValuesInOrder) {
    // The name "net" differs from the fake's default "fake", so the prefix in the traces shows
    // that this very provider reached the handlers.
    FakeAdProvider provider("net");
    FakeBannerModule& module = *provider.banner;
    std::vector<std::string> seen;
    // Builds the prefix from the handler's own arguments, not from the captured provider, so a
    // wrong provider or format passed by a raiser shows up in the text.
    auto head = [&](IEventAds::Provider& p, IEventAds::Format f) {
        return p.ServiceName() + "/" + Runtime::EnumName(f);
    };
    module.AddOnImpressionDataReceive(IEventAds::ImpressionDataReceiveHandler(
        [&](IEventAds::Provider& p, IEventAds::Format f, const std::string& json, const std::string& id, float r) {
            // std::to_string prints a float with six decimals, so 0.5F appears as 0.500000; 0.5 is
            // exact in binary, which keeps the text stable.
            seen.push_back(head(p, f) + " impression " + json + " " + id + " " + std::to_string(r));
        }));
    module.AddOnAdRequested(
        IEventAds::AdRequestedHandler([&](IEventAds::Provider& p, IEventAds::Format f, const std::string& id) {
            seen.push_back(head(p, f) + " requested " + id);
        }));
    module.AddOnAdRespond(
        IEventAds::AdRespondHandler([&](IEventAds::Provider& p, IEventAds::Format f, int delay, IEventAds::Result r,
                                        const std::string& e, const std::string& id) {
            seen.push_back(head(p, f) + " respond " + std::to_string(delay) + " " + Runtime::EnumName(r) + " " + e +
                           " " + id);
        }));
    module.AddOnAdShow(IEventAds::AdShowHandler([&](IEventAds::Provider& p, IEventAds::Format f, IEventAds::Result r,
                                                    int delay, const std::string& e, const std::string& id) {
        seen.push_back(head(p, f) + " show " + Runtime::EnumName(r) + " " + std::to_string(delay) + " " + e + " " + id);
    }));
    module.AddOnAdHide(IEventAds::AdHideHandler([&](IEventAds::Provider& p, IEventAds::Format f, IEventAds::Result r,
                                                    const std::string& e, const std::string& id) {
        seen.push_back(head(p, f) + " hide " + Runtime::EnumName(r) + " " + e + " " + id);
    }));
    module.AddOnAdClick(
        IEventAds::AdClickHandler([&](IEventAds::Provider& p, IEventAds::Format f, const std::string& id) {
            seen.push_back(head(p, f) + " click " + id);
        }));
    module.AddOnAdExpire(
        IEventAds::AdExpireHandler([&](IEventAds::Provider& p, IEventAds::Format f, int delay, const std::string& id) {
            seen.push_back(head(p, f) + " expire " + std::to_string(delay) + " " + id);
        }));

    // Each raise uses its own id, u1 to u7, so a raiser wired to the wrong event or a swapped
    // argument changes a line of the trace.
    module.Invoke_OnImpressionDataReceive("{}", "u1", 0.5F);
    module.Invoke_OnAdRequested("u2");
    module.Invoke_OnAdRespond(3, AdActionResultType::Error, "timeout", "u3");
    module.Invoke_OnAdShow(AdActionResultType::Success, 4, "", "u4");
    module.Invoke_OnAdHide(AdActionResultType::Skip, "gone", "u5");
    module.Invoke_OnAdClick("u6");
    module.Invoke_OnAdExpire(7, "u7");

    // Comparing the full list also proves that each raise reached one handler, once, and in the
    // order raised. The show line has two spaces before u4 because its error text is empty: "4" +
    // " " + "" + " " + "u4".
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "net/Banner impression {} u1 0.500000",
                        "net/Banner requested u2",
                        "net/Banner respond 3 Error timeout u3",
                        "net/Banner show Success 4  u4",
                        "net/Banner hide Skip gone u5",
                        "net/Banner click u6",
                        "net/Banner expire 7 u7",
                    }));
}

// The fake modules do not set a format themselves; they pass only the service to their base, so
// the value read here comes from the base class.
TEST(EventAdsImplementorTest, FormatBasesFixTheirFormat) {
    FakeAdProvider provider;
    EXPECT_EQ(provider.video->AdModule(), AdModule::RewardedVideo);
    EXPECT_EQ(provider.interstitial->AdModule(), AdModule::Interstitial);
    EXPECT_EQ(provider.banner->AdModule(), AdModule::Banner);
}

// A raise without handlers does nothing; a handler subscribed twice runs twice and one unsubscribe drops one
// of the two; unsubscribing a stranger changes nothing; a failing handler stops the rest and reaches the raiser.
TEST(EventAdsImplementorTest, SubscriptionsCountAndAFailingHandlerStopsTheRest) {
    FakeAdProvider provider;
    FakeVideoModule& module = *provider.video;
    EXPECT_NO_THROW(module.Invoke_OnAdClick("x"));

    int calls = 0;
    // The handler is kept in a variable because the later removals must be given the one that was
    // added.
    IEventAds::AdClickHandler counter([&](IEventAds::Provider&, IEventAds::Format, const std::string&) { ++calls; });
    module.AddOnAdClick(counter);
    module.AddOnAdClick(counter);
    module.Invoke_OnAdClick("x");
    EXPECT_EQ(calls, 2);

    // Two subscriptions minus one leaves one. The removal after it passes a handler that was never
    // added, so the next raise adds a single call: 2 + 1 = 3.
    module.RemoveOnAdClick(counter);
    module.RemoveOnAdClick(
        IEventAds::AdClickHandler([](IEventAds::Provider&, IEventAds::Format, const std::string&) {}));
    module.Invoke_OnAdClick("x");
    EXPECT_EQ(calls, 3);

    // Takes out the last counter subscription so that the throwing handler can go in ahead of it.
    // Left in place, the counter would run before the throw and the final count would be 4.
    module.RemoveOnAdClick(counter);
    module.AddOnAdClick(IEventAds::AdClickHandler([](IEventAds::Provider&, IEventAds::Format, const std::string&) {
        throw Runtime::InvalidOperationError("handler failed");
    }));
    // Handlers run in the order they were added, so this one stands behind the failing handler and
    // must not be reached.
    module.AddOnAdClick(counter);
    EXPECT_THROW(module.Invoke_OnAdClick("x"), Runtime::InvalidOperationError);
    // Still 3: the exception left the raise before the counter's turn came.
    EXPECT_EQ(calls, 3);
}

} // namespace
} // namespace AdsTests
