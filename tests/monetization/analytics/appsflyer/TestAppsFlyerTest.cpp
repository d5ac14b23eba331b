// The attribution test screen: its five buttons where and as they are drawn (the key masked), and what a click
// on each does, through the GUI pass without a window.

#include "tests/monetization/analytics/AnalyticsFixture.h"

#include "engine/assets/Resources.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "monetization/analytics/appsflyer/QxAppsFlyerSettings.h"
#include "monetization/analytics/appsflyer/TestAppsFlyer.h"

#include <memory>
#include <string>
#include <vector>

namespace AnalyticsTests {
namespace {

using Modules::AppsFlyer::QxAppsFlyerManager;
using Modules::AppsFlyer::QxAppsFlyerSettings;
using Modules::AppsFlyer::TestAppsFlyer;
using Strings = std::vector<std::string>;

class TestAppsFlyerTest : public AnalyticsTest {
protected:
    void SetUp() override {
        Engine::Input::Reset();
        Engine::Screen::Reset();
        Engine::Screen::SetSize(540, 960);
        AnalyticsTest::SetUp();
        Engine::Input::RegisterHooks(*loop);
        Engine::Input::SetSource(source);
        Engine::ImmediateGui::RegisterHooks(*loop);
        QxAppsFlyerSettings::ResetInstance();
        Engine::Resources::AddFile("QxAppsFlyerSettings.json",
                                   R"({"dataAsset": "Modules.AppsFlyer.QxAppsFlyerSettings",)"
                                   R"( "fields": {"appID": "com.brindle.game", "devKey": "Xy7kPq2mZ9bC4d1E"}})");
    }
    void TearDown() override {
        QxAppsFlyerSettings::ResetInstance();
        Engine::Resources::Reset();
        AnalyticsTest::TearDown();
        Engine::Input::Reset();
        Engine::Screen::Reset();
    }

    // Clicks the GUI point (top-left origin) and lets the pass see it.
    void Click(float x, float y) {
        source->MouseMoveTo(Engine::Vector2(x, static_cast<float>(Engine::Screen::height()) - y))
            .Wait()
            .MouseDown(0)
            .Wait()
            .MouseUp(0)
            .Wait();
        for (int frame = 0; frame < 4; ++frame) {
            Frame();
        }
    }
    // The plug-in methods called since the last look.
    Strings TakeCalls() {
        const auto calls = Plugin()->Calls();
        Strings names;
        for (std::size_t i = seen; i < calls.size(); ++i) {
            names.push_back(calls[i].method);
        }
        seen = calls.size();
        return names;
    }

    std::size_t seen = 0;

    std::shared_ptr<Engine::ScriptedInputSource> source = std::make_shared<Engine::ScriptedInputSource>();
};

TEST_F(TestAppsFlyerTest, FiveButtonsStandWhereTheScreenSaysWithTheKeyMasked) {
    const std::vector<TestAppsFlyer::Button> buttons = TestAppsFlyer::Buttons();
    const struct {
        float top;
        const char* text;
        bool acts;
    } expected[] = {
        {201.6F, "APP ID = com.brindle.game", false},
        {278.4F, "DEV KEY = ************4d1E", false},
        {432.0F, "Initialize ", true},
        {585.6F, "Send Event = TEST", true},
        {662.4F, "Send Purchase = 0.66$", true},
    };
    ASSERT_EQ(buttons.size(), std::size(expected));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_FLOAT_EQ(buttons[i].rect.x, 54.0F);
        EXPECT_FLOAT_EQ(buttons[i].rect.width, 432.0F);
        EXPECT_FLOAT_EQ(buttons[i].rect.height, 57.6F);
        EXPECT_NEAR(buttons[i].rect.y, expected[i].top, 1e-3);
        EXPECT_EQ(buttons[i].text, expected[i].text);
        EXPECT_EQ(static_cast<bool>(buttons[i].action), expected[i].acts);
    }
    // Whole pixels of 0.035 of the height: 33.6 → 33 here, 67.2 → 67 on a 1920-high screen.
    EXPECT_EQ(TestAppsFlyer::ButtonTextSize(960), 33.0F);
    EXPECT_EQ(TestAppsFlyer::ButtonTextSize(1920), 67.0F);
    // Short keys keep what they have: nothing of a key of four or fewer characters is hidden, and no key
    // longer than that is ever shown whole.
    Engine::Resources::AddFile("QxAppsFlyerSettings.json", R"({"dataAsset": "Modules.AppsFlyer.QxAppsFlyerSettings",)"
                                                           R"( "fields": {"devKey": "abcde"}})");
    QxAppsFlyerSettings::ResetInstance();
    EXPECT_EQ(QxAppsFlyerSettings::MaskedDevKey(), "*bcde");
}

TEST_F(TestAppsFlyerTest, EachButtonDoesItsOwnActionWhenClickedInThePass) {
    Make("Screen")->AddComponent<TestAppsFlyer>();
    Frame();
    EXPECT_EQ(Engine::Gui::fontSize(), 33.0F);
    QxAppsFlyerManager::SetUserConsent(true);
    ASSERT_TRUE(Plugin()->WaitIdle());
    TakeCalls();

    const struct {
        float y; // a GUI point inside the button, or between two
        Strings calls;
    } clicks[] = {
        {230.0F, {}},                          // the app id
        {300.0F, {}},                          // the key
        {400.0F, {}},                          // between the key and "Initialize "
        {460.0F, {"QxAppsFlyerInit"}},         // "Initialize "
        {470.0F, {}},                          // a second start does nothing
        {610.0F, {"QxAppsFlyerLogRichEvent"}}, // "Send Event = TEST"
        {690.0F, {"QxAppsFlyerLogRichEvent"}}, // "Send Purchase = 0.66$"
    };
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.y);
        Click(270.0F, click.y);
        ASSERT_TRUE(Plugin()->WaitIdle());
        EXPECT_EQ(TakeCalls(), click.calls);
    }
    // The start used the asset's key and no debug value, so the development switch; the app id is not sent.
    const auto init = Plugin()->CallsOf("QxAppsFlyerInit");
    ASSERT_EQ(init.size(), 1U);
    EXPECT_EQ(std::get<std::string>(init[0].arguments[0]), "Xy7kPq2mZ9bC4d1E");
    EXPECT_EQ(std::get<bool>(init[0].arguments[1]), CustomDebug::Enable());
    const auto events = Plugin()->RichEvents();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].name, "TEST");
    EXPECT_EQ(events[0].keys, Platform::Java::JavaStringArray{"af_param_1"});
    EXPECT_EQ(events[0].values, Platform::Java::JavaStringArray{"080"});
    EXPECT_EQ(events[1].name, "af_purchase");
    EXPECT_EQ(events[1].keys,
              (Platform::Java::JavaStringArray{"af_content_id", "af_currency", "af_revenue", "af_quantity"}));
    EXPECT_EQ(events[1].values, (Platform::Java::JavaStringArray{"com.some.id", "USD", "0.99", "1"}));
}

} // namespace
} // namespace AnalyticsTests
