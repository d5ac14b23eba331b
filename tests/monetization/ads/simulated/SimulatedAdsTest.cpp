/*
 * Drives the editor's simulated ad provider through the frame loop and checks what it reports and
 * what its screen shows. A test typically starts a provider for some formats, runs frames until
 * the one-second load is over, shows an ad and closes it by a scripted tap or by calling the
 * button's handler. The provider's callbacks append strings to one list, which tests take and
 * compare whole, so the order and the absence of reports count too. Banner geometry and the
 * countdown timer are checked directly, without a provider.
 */
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Ui.h"
#include "framework/runtime/Scheduler.h"
#include "framework/runtime/ThreadDispatcher.h"
#include "monetization/ads/simulated/Simulated.h"
#include "runtime/Errors.h"
#include "tests/framework/runtime/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SimulatedAdsTests {
namespace {

using Modules::Advertising::AdvertisingEditorCanvas;
using Modules::Advertising::AdvertisingEditorSettings;
using Modules::Advertising::BannerView;
using Modules::Advertising::EditorAdvertisingServiceImplementor;
using Modules::Advertising::IBanner;
using Modules::Advertising::IEventAds;
using Modules::Advertising::IInterstitial;
using Modules::Advertising::IRewardedVideo;
using Modules::Advertising::SimpleTimer;
using Modules::General::Abstraction::AdActionResultType;
using Modules::General::Abstraction::AdModule;
using Modules::General::InitializationQueue::InitializationStatus;
using Modules::General::ServicesInitialization::IInitializable;
using Device = AdvertisingEditorSettings::DeviceSettings;
using Banner = AdvertisingEditorSettings::CustomBannerSettings;
using Video = AdvertisingEditorSettings::VideoSettings;
using Size = AdvertisingEditorSettings::BannerSizeType;
using Position = AdvertisingEditorSettings::BannerPosition;
using Dpi = AdvertisingEditorSettings::DeviceDPI;
using Strings = std::vector<std::string>;
using Engine::Vector2;

// Holds the scripted input, the provider under test and the list its callbacks write to. Screen,
// input source, resources and the canvas template are static, so SetUp and TearDown set and clear
// them around a test.
class SimulatedAdsTest : public Framework::Testing::FrameworkTest {
protected:
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1920;

    void SetUp() override {
        FrameworkTest::SetUp();
        Modules::General::ThreadDispatcher::Initialize();
        Engine::Screen::SetSize(kWidth, kHeight);
        // The hooks go on the base fixture's loop, so the base SetUp has to run first.
        Engine::Input::RegisterHooks(*loop);
        input = std::make_shared<Engine::ScriptedInputSource>();
        Engine::Input::SetSource(input);
        AdvertisingEditorCanvas::OnEditorAdHide().Clear();
    }
    void TearDown() override {
        // Released first, while the canvas template and the base fixture are still in place.
        provider.reset();
        AdvertisingEditorCanvas::Template().Reset();
        AdvertisingEditorCanvas::OnEditorAdHide().Clear();
        FrameworkTest::TearDown();
        Engine::Input::Reset();
        Engine::Screen::Reset();
        Engine::Resources::Reset();
    }

    // A started provider of these formats and video timings, its reports written into `events`.
    void Start(std::vector<AdModule> formats, std::shared_ptr<const Video> video = nullptr,
               std::shared_ptr<const Banner> banner = nullptr) {
        // The new provider is built before the assignment drops the old one. A second Start in one
        // test keeps the canvas and whatever is still in `events`.
        provider = std::make_shared<EditorAdvertisingServiceImplementor>(AdvertisingEditorSettings(
            std::move(formats), std::make_shared<Device>(Dpi::Iphone7Plus, 0), std::move(banner), std::move(video)));
        // Handlers are added before Initialize because the provider reports its start without a
        // frame in between; one added later would miss it.
        provider->AddOnServiceInitialized([this](IInitializable& /*service*/, InitializationStatus status) {
            events.push_back("start " + Runtime::EnumName(status));
        });
        for (const auto& module : provider->SupportedAdsModules()) {
            module->AddOnAdRespond([this](IEventAds::Provider& /*owner*/, AdModule format, int delay,
                                          AdActionResultType result, const std::string& /*error*/,
                                          const std::string& /*id*/) {
                events.push_back("respond " + Runtime::EnumName(format) + " " + std::to_string(delay) + " " +
                                 Runtime::EnumName(result));
            });
            module->AddOnAdShow([this](IEventAds::Provider& /*owner*/, AdModule format, AdActionResultType result,
                                       int /*delay*/, const std::string& error, const std::string& id) {
                events.push_back("show " + Runtime::EnumName(format) + " " + Runtime::EnumName(result) + " " + id +
                                 (error.empty() ? "" : " (" + error + ")"));
            });
            module->AddOnAdHide([this](IEventAds::Provider& /*owner*/, AdModule format, AdActionResultType result,
                                       const std::string& /*error*/, const std::string& /*id*/) {
                events.push_back("hide " + Runtime::EnumName(format) + " " + Runtime::EnumName(result));
            });
        }
        provider->Initialize();
    }
    // Returns the first module that a dynamic_cast finds to implement T. The module belongs to the
    // current provider, so fetch it again after another Start.
    template <class T> T& Module() {
        for (const auto& module : provider->SupportedAdsModules()) {
            if (auto* typed = dynamic_cast<T*>(module.get())) {
                return *typed;
            }
        }
        throw Runtime::InvalidOperationError("no such module");
    }
    // Runs frames of at most a quarter second for `seconds` of (unscaled) time.
    void Seconds(double seconds) {
        // The last frame takes what is left: 1.1 runs as four frames of 0.25 and one of 0.1. The
        // 1e-9 bound keeps a rounding remainder from running one more, nearly empty frame.
        for (; seconds > 1e-9; seconds -= 0.25) {
            Frame(seconds < 0.25 ? seconds : 0.25);
        }
    }
    Strings Take() { return std::exchange(events, {}); }
    // Asking for the instance makes the screen when none is alive, so this also works before an ad
    // was shown.
    static AdvertisingEditorCanvas& Screen() { return *AdvertisingEditorCanvas::Template().Instance(); }
    // activeInHierarchy needs the parents to be active too, so a text on a hidden panel counts as
    // inactive even if its own object is switched on.
    static bool Active(const Engine::Component* component) {
        return component != nullptr && component->gameObject()->activeInHierarchy();
    }
    // Taps the close button where the screen shows it.
    void TapClose() {
        // This is (990, 1830), with y growing upwards. The tap goes through the input source, so
        // unlike a direct CloseButton_OnClick call it also depends on nothing on screen catching
        // it before the button.
        input->Tap(Vector2(kWidth - 90.0F, kHeight - 90.0F));
        while (input->framesPending() > 0) {
            Frame();
        }
        Frame();
    }

    std::shared_ptr<Engine::ScriptedInputSource> input;
    std::shared_ptr<EditorAdvertisingServiceImplementor> provider;
    Strings events;
};

// The size is the banner's nominal size times a whole density factor. The shift runs from the
// anchor to the banner's centre, so it holds half the size, plus 63 on the notch's side and 44 at
// the bottom for the home button where those are kept free.
TEST_F(SimulatedAdsTest, TheBannerIsSizedByTheDevicesDensityAndAnchoredClearOfTheNotchAndHomeButton) {
    struct Case {
        const char* name;
        Banner banner;
        Device device;
        Engine::DeviceOrientation orientation;
        Vector2 size;
        Vector2 anchor;
        Vector2 shift;
    };
    using O = Engine::DeviceOrientation;
    // 320x50 at 3x is 960x150: at the top in portrait the centre lies 75 + 63 = 138 below the
    // edge, at the bottom 75 + 44 = 119 above it. Upside down the notch is at the bottom, so at 2x
    // the shift is 50 + 44 + 63 = 157. In landscape the 63 moves to x.
    const Case cases[] = {
        {"top at 3x, portrait notch",
         Banner(Size::BannerType_320x50, Position::Top),
         Device(Dpi::Iphone7Plus),
         O::Portrait,
         {960, 150},
         {0.5F, 1},
         {0, -75 - 63}},
        {"bottom keeps the home button free",
         Banner(Size::BannerType_320x50, Position::Bottom),
         Device(Dpi::Iphone7Plus),
         O::Portrait,
         {960, 150},
         {0.5F, 0},
         {0, 75 + 44}},
        {"top left at 2x",
         Banner(Size::BannerType_300x250, Position::TopLeft),
         Device(Dpi::Iphone5),
         O::Portrait,
         {600, 500},
         {0, 1},
         {300, -250 - 63}},
        {"top right without the notch area",
         Banner(Size::BannerType_728x90, Position::TopRight, {}, false),
         Device(Dpi::SamsungS8),
         O::Portrait,
         {2912, 360},
         {1, 1},
         {-1456, -180}},
        {"bottom right, landscape left moves it off the notch",
         Banner(Size::BannerType_160x600, Position::BottomRight),
         Device(Dpi::Iphone5),
         O::LandscapeLeft,
         {320, 1200},
         {1, 0},
         {-160 - 63, 600 + 44}},
        {"bottom left, landscape right",
         Banner(Size::BannerType_320x50, Position::BottomLeft, {}, true, 63, false),
         Device(Dpi::Iphone5),
         O::LandscapeRight,
         {640, 100},
         {0, 0},
         {320 + 63, 50}},
        {"bottom upside down",
         Banner(Size::BannerType_320x50, Position::Bottom),
         Device(Dpi::Iphone5),
         O::PortraitUpsideDown,
         {640, 100},
         {0.5F, 0},
         {0, 50 + 44 + 63}},
        {"face up moves nothing",
         Banner(Size::BannerType_320x50, Position::Top),
         Device(Dpi::Iphone5),
         O::FaceUp,
         {640, 100},
         {0.5F, 1},
         {0, -50}},
        {"custom (0, 0) has no size",
         Banner(Size::BaneerType_Custom, Position::Top, {0, 0}),
         Device(Dpi::Iphone5),
         O::Unknown,
         {0, 0},
         {0.5F, 1},
         {0, 0}},
        {"custom density 400 is 2.5: halves go to even",
         Banner(Size::BaneerType_Custom, Position::Top, {10, 10}),
         Device(Dpi::None, 400),
         O::Unknown,
         {20, 20},
         {0.5F, 1},
         {0, -10}},
        {"no density at all counts as 463",
         Banner(Size::BannerType_320x50, Position::Top),
         Device(Dpi::None, 0),
         O::Unknown,
         {960, 150},
         {0.5F, 1},
         {0, -75}},
        {"an unknown size type is (0, 0)",
         Banner(static_cast<Size>(9), static_cast<Position>(9)),
         Device(Dpi::Iphone5),
         O::Portrait,
         {0, 0},
         {0, 0},
         {0, 0}},
    };
    // The factor is the density divided by 160 and rounded: 463 / 160 = 2.89 gives 3, and 400 /
    // 160 = 2.5 gives 2 because halves go to the even number.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The orientation is read from static input state and not passed in, so it must be set
        // before the call.
        Engine::Input::SetDeviceOrientation(test.orientation);
        const BannerView::BannerViewSettings settings = BannerView::GetBannerSettings(test.banner, test.device);
        EXPECT_EQ(settings.size, test.size);
        EXPECT_EQ(settings.anchor, test.anchor);
        EXPECT_EQ(settings.positionShift, test.shift);
    }
    EXPECT_EQ(BannerView::GetBannerSizeMultiplier(Device(Dpi::None, 240)), 2) << "1.5 rounds to 2";
}

TEST_F(SimulatedAdsTest, ATimerRunsOutOnceAndStaysAtZeroUntilItIsReset) {
    int completed = 0;
    SimpleTimer timer(1.0F, [&completed] { ++completed; });
    timer.CustomUpdate(0.5F);
    EXPECT_EQ(completed, 0);
    timer.CustomUpdate(0.5F);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(timer.RemainingTime(), 0.0F);
    // An update past the end must neither run the callback again nor take the remaining time below
    // 0.
    timer.CustomUpdate(0.5F);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(timer.RemainingTime(), 0.0F);
    timer.ResetTimer(0.0F, [&completed] { ++completed; });
    EXPECT_EQ(completed, 2) << "a reset to 0 runs the callback at once";
}

TEST_F(SimulatedAdsTest, TheProviderStartsAtOnceAndItsFormatsLoadOneSecondOfGameTimeLater) {
    Start({AdModule::Banner, AdModule::Interstitial, AdModule::RewardedVideo});
    EXPECT_EQ(provider->ServiceName(), "editor");
    EXPECT_FALSE(provider->IsSupportedByCurrentPlatform());
    EXPECT_EQ(Take(), Strings{"start Success"});
    // 0.9 is short of the one-second load, and the further 0.2 brings the time to 1.1, past it.
    Seconds(0.9);
    EXPECT_FALSE(Module<IRewardedVideo>().IsVideoAvailable());
    EXPECT_FALSE(Module<IBanner>().IsBannerAvailable());
    Seconds(0.2);
    EXPECT_EQ(Take(), (Strings{"respond Banner 1 Success", "respond Interstitial 1 Success",
                               "respond RewardedVideo 1 Success"}));
    EXPECT_TRUE(Module<IRewardedVideo>().IsVideoAvailable());
    EXPECT_TRUE(Module<IInterstitial>().IsInterstitialAvailable());
    for (int i = 0; i < 3; ++i) {
        Module<IInterstitial>().ShowInterstitial("BeforeResult");
        Screen().CloseButton_OnClick();
    }
    EXPECT_TRUE(Module<IInterstitial>().IsInterstitialAvailable()) << "shows never use the format up";
    Take();

    Start({});
    EXPECT_EQ(Take(), Strings{"start Success"});
    Seconds(2.0);
    EXPECT_TRUE(Take().empty());
}

TEST_F(SimulatedAdsTest, AProviderOfAnotherFormatIsRefusedAndOneThatIsGoneReportsNoLoad) {
    try {
        EditorAdvertisingServiceImplementor refused(AdvertisingEditorSettings({AdModule::None}));
        FAIL() << "no error";
    } catch (const Runtime::NotImplementedError& error) {
        EXPECT_STREQ(error.what(), "Module None not implemented in MoPub");
    }
    Start({AdModule::RewardedVideo});
    // The load is still pending here. Two seconds take the loop past its due time, when it must
    // not call the handlers for an owner that is gone.
    provider.reset();
    Seconds(2.0);
    EXPECT_EQ(Take(), Strings{"start Success"});
}

TEST_F(SimulatedAdsTest, ClosingAFullScreenAdBeforeItsCountdownEndedIsASkipAndAfterItASuccess) {
    struct Case {
        AdModule format;
        double watched;
        const char* hide;
    };
    // With a duration of 2 seconds, 1.0 leaves a second on the countdown and gives Skip, while 2.1
    // is past its end and gives Success.
    const Case cases[] = {{AdModule::RewardedVideo, 1.0, "Skip"},
                          {AdModule::RewardedVideo, 2.1, "Success"},
                          {AdModule::Interstitial, 2.1, "Success"},
                          {AdModule::Interstitial, 1.0, "Skip"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(Runtime::EnumName(test.format) + " " + std::to_string(test.watched));
        // The video settings are the duration, the delay of the close button and whether the
        // countdown uses real time. The 0.5 delay is over in every row, so the button can be
        // tapped.
        Start({test.format}, std::make_shared<Video>(2.0F, 0.5F, false));
        Seconds(1.1);
        Take();
        if (test.format == AdModule::RewardedVideo) {
            Module<IRewardedVideo>().ShowVideo("boss_extra_try");
        } else {
            Module<IInterstitial>().ShowInterstitial("BeforeResult");
        }
        EXPECT_EQ(Take(), Strings{"show " + Runtime::EnumName(test.format) + " Success adIdentifier"});
        EXPECT_EQ(Screen().fullScreenAdText->text, Runtime::EnumName(test.format));
        EXPECT_EQ(Screen().placementText->text,
                  test.format == AdModule::RewardedVideo ? "boss_extra_try" : "BeforeResult");
        Seconds(test.watched);
        // 2 - 1.0 leaves 1; after 2.1 the countdown holds at 0 and does not go negative.
        EXPECT_EQ(Screen().timerText->text, test.watched < 2.0 ? "1" : "0");
        EXPECT_TRUE(Active(Screen().fullScreenAdText.Get())) << "the panel waits for its close button";
        // The end of the countdown does not close the ad: the hide report comes with the tap.
        TapClose();
        EXPECT_EQ(Take(), Strings{"hide " + Runtime::EnumName(test.format) + " " + test.hide});
        EXPECT_FALSE(Active(Screen().fullScreenAdText.Get()));
    }
}

TEST_F(SimulatedAdsTest, TheInterstitialsCloseButtonWaitsForItsDelayAndAVideosShowsAtOnce) {
    Start({AdModule::Interstitial, AdModule::RewardedVideo}, std::make_shared<Video>(3.0F, 1.0F, false));
    Seconds(1.1);
    Module<IInterstitial>().ShowInterstitial("BeforeResult");
    EXPECT_FALSE(Active(Screen().closeButton.Get()));
    Seconds(0.9);
    EXPECT_FALSE(Active(Screen().closeButton.Get()));
    Seconds(0.2);
    EXPECT_TRUE(Active(Screen().closeButton.Get()));
    Screen().CloseButton_OnClick();
    // The same settings with their delay of 1.0 are in force, yet the video's button is there
    // before a frame has run: the delay applies to the interstitial.
    Module<IRewardedVideo>().ShowVideo("gallery");
    EXPECT_TRUE(Active(Screen().closeButton.Get()));
    Screen().CloseButton_OnClick();

    Start({AdModule::Interstitial}, std::make_shared<Video>(0.0F, 0.0F, false));
    Seconds(1.1);
    Take();
    Module<IInterstitial>().ShowInterstitial("BeforeResult");
    EXPECT_TRUE(Active(Screen().closeButton.Get())) << "a delay of 0 shows the button at once";
    TapClose();
    EXPECT_EQ(Take(), (Strings{"show Interstitial Success adIdentifier", "hide Interstitial Success"}))
        << "a duration of 0 has passed at once";
}

TEST_F(SimulatedAdsTest, APausedGameHoldsTheCountdownUnlessTheVideoCountsRealTime) {
    for (const bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled);
        // The round before leaves the scale at 0. Loading counts game time, so without this the
        // second round's ad would not load.
        Engine::Time::SetTimeScale(1.0F);
        Start({AdModule::RewardedVideo}, std::make_shared<Video>(1.0F, 0.0F, unscaled));
        Seconds(1.1);
        Take();
        Module<IRewardedVideo>().ShowVideo("gallery");
        Engine::Time::SetTimeScale(0.0F);
        // Seconds counts unscaled time, so 1.5 seconds pass while game time stands still: the
        // scaled countdown keeps its full second and the real-time one runs out.
        Seconds(1.5);
        Screen().CloseButton_OnClick();
        EXPECT_EQ(Take(), (Strings{"show RewardedVideo Success adIdentifier",
                                   std::string("hide RewardedVideo ") + (unscaled ? "Success" : "Skip")}));
    }
    Engine::Time::SetTimeScale(1.0F);
}

TEST_F(SimulatedAdsTest, ABannerShowsItsPlacementAndHidingItAlwaysReportsSuccess) {
    Start({AdModule::Banner});
    Seconds(1.1);
    Take();
    auto& banner = Module<IBanner>();
    banner.HideBanner();
    EXPECT_EQ(Take(), Strings{"hide Banner Success"}) << "also when no banner was shown";
    Engine::Input::SetDeviceOrientation(Engine::DeviceOrientation::Portrait);
    banner.ShowBanner("Default");
    EXPECT_EQ(Take(), Strings{"show Banner Success adIdentifier"});
    // Held as a reference so the same view can be checked after the hide, which switches it off
    // and does not destroy it.
    BannerView& view = *Screen().bannerView;
    EXPECT_TRUE(Active(&view));
    EXPECT_EQ(view.viewText->text, "BANNER: Default");
    Frame();
    const Engine::Rect rect = view.viewRect->rect();
    EXPECT_EQ(Vector2(rect.width, rect.height), Vector2(960, 150)) << "320x50 at 3x";
    // Start got no banner settings here, and that ends up as 320x50 at the bottom centre.
    EXPECT_EQ(view.viewRect->anchorMin(), Vector2(0.5F, 0));
    banner.HideBanner();
    EXPECT_EQ(Take(), Strings{"hide Banner Success"});
    EXPECT_FALSE(Active(&view));
}

TEST_F(SimulatedAdsTest, ABannerShownOverAFullScreenAdLeavesItsCloseButtonWorking) {
    // A banner across the whole top of the screen, where the close button is.
    Start({AdModule::RewardedVideo, AdModule::Banner}, std::make_shared<Video>(1.0F, 0.0F, false),
          std::make_shared<Banner>(Size::BannerType_728x90, Position::TopRight, Vector2(), false));
    Seconds(1.1);
    Take();
    Module<IRewardedVideo>().ShowVideo("boss_extra_try");
    Module<IBanner>().ShowBanner("Default");
    // The later show makes the banner the current module. That must not redirect the close button:
    // the hide report below still names the rewarded video.
    EXPECT_EQ(Screen().CurrentModule(), AdModule::Banner);
    Seconds(1.1);
    // At 3x the 728x90 banner is 2184x270. Anchored top right it spans x from -1104 to 1080 and
    // reaches 270 down, so it lies over the tap point 90 in from the corner, and the tap must
    // still reach the button.
    TapClose();
    EXPECT_EQ(Take(), (Strings{"show RewardedVideo Success adIdentifier", "show Banner Success adIdentifier",
                               "hide RewardedVideo Success"}));
    EXPECT_FALSE(Active(Screen().fullScreenAdText.Get()));
    EXPECT_TRUE(Active(Screen().bannerView.Get())) << "the banner is its provider's to hide";
}

TEST_F(SimulatedAdsTest, HidingAnUnknownFormatIsLoggedAndReportsNothing) {
    Start({AdModule::Banner});
    Take();
    // None matches no view, so the call ends in one error line and the handlers hear nothing.
    Screen().HideAdView(AdModule::None, true);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Errors(), Strings{"Try to hide advertising with unknown type!"});
}

TEST_F(SimulatedAdsTest, TheScreenIsMadeAgainAfterItDiedAndWithoutItsTemplateAShowIsAnError) {
    Start({AdModule::RewardedVideo});
    Seconds(1.1);
    Take();
    AdvertisingEditorCanvas* first = &Screen();
    EXPECT_NE(Engine::EventSystem::current(), nullptr) << "the screen brings an event system when none is there";
    Engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_NE(&Screen(), nullptr);
    // The second screen is destroyed too; while one is alive, the show below would not need the
    // template.
    Engine::Object::DestroyImmediate(Screen().gameObject());

    // Loaded resources are dropped, the root is pointed at a directory without the screen, and the
    // template is reset so that it has to load again. TearDown resets the resource state
    // afterwards.
    Engine::Resources::Reset();
    Engine::Resources::SetRootDirectory(std::string(testing::TempDir()) + "/no-screen");
    AdvertisingEditorCanvas::Template().Reset();
    Module<IRewardedVideo>().ShowVideo("gallery");
    // The failure arrives as a show report with an empty id, hence the two spaces, and not as an
    // exception.
    EXPECT_EQ(Take(), Strings{"show RewardedVideo Error  (the simulated ad screen could not be made)"});
}

} // namespace
} // namespace SimulatedAdsTests
