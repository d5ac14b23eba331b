/*
 * Drives the on-screen test panel with scripted mouse clicks and checks the SDK calls and log
 * lines that follow. A click is queued on the input source and played by running frames; reports
 * then reach the panel's handlers, which write one line each. Lines() hands out only what was
 * logged since its last call, so the order of clicks, deliveries and reads matters.
 */
#include "tests/monetization/mediation/MediationFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "monetization/mediation/TestMoPub.h"

#include <memory>
#include <string>
#include <vector>

namespace MediationTests {
namespace {

using Modules::MoPub::TestMoPub;

class TestMoPubTest : public MediationTest {
protected:
    // The hooks are registered on the fixture's loop, so the base set-up has to run first.
    void SetUp() override {
        MediationTest::SetUp();
        Engine::Input::RegisterHooks(*loop);
        Engine::Input::SetSource(input);
        Engine::ImmediateGui::RegisterHooks(*loop);
    }
    void TearDown() override {
        MediationTest::TearDown();
        Engine::Input::Reset();
        Engine::Screen::Reset();
    }
    // Clicks the middle of row `row`.
    void Click(int row) {
        // The row's rectangle is measured from the top of the screen, the mouse from the bottom,
        // so y is flipped. A row at y 100 with height 40 on a screen 600 high is clicked at 600 -
        // 120 = 480.
        const Engine::Rect rect = TestMoPub::Row(row);
        const Engine::Vector2 point(rect.x + rect.width / 2,
                                    static_cast<float>(Engine::Screen::height()) - (rect.y + rect.height / 2));
        // Press and release are kept apart by waits so that they fall in different frames. The
        // frames run below play the script to its end before the caller looks at the result.
        input->MouseMoveTo(point).Wait().MouseDown(0).Wait().MouseUp(0).Wait();
        for (int frame = 0; frame < 4; ++frame) {
            Frame();
        }
    }
    // The bridge's log lines so far, and none again.
    Strings Lines() {
        Strings lines;
        for (const std::string& line : Infos()) {
            // Searching backwards from position 0 can match only at the start of the line, so this
            // is a prefix test.
            if (line.rfind("OnMoPub", 0) == 0) {
                lines.push_back(line);
            }
        }
        // The position counts bridge lines only, so other log output doesn't shift it. If three
        // were read before and six exist now, the last three are returned.
        Strings fresh(lines.begin() + static_cast<std::ptrdiff_t>(seen), lines.end());
        seen = lines.size();
        return fresh;
    }

    std::shared_ptr<Engine::ScriptedInputSource> input = std::make_shared<Engine::ScriptedInputSource>();
    std::size_t seen = 0;
};

TEST_F(TestMoPubTest, ItsButtonsDriveTheBridgeAndEveryReportIsOneLogLine) {
    AddModule(AdModule::RewardedVideo, "rv-unit");
    auto* screen = Make("TestMoPub")->AddComponent<TestMoPub>();
    Frame();
    // Taken after a first frame, so that the next one must add exactly one query.
    const std::size_t queries = Sdk()->CallsOf("QxMoPubManagerIsVideoAvailable").size();
    Frame();
    EXPECT_EQ(Sdk()->CallsOf("QxMoPubManagerIsVideoAvailable").size(), queries + 1) << "asked at every draw";

    // Consent is given before initialization, and the consent line is accordingly the first of the
    // three expected after delivery.
    Click(2); // "SetUserConsent"
    EXPECT_EQ(Sdk()->Consent(), true);
    Click(3); // "Initialize "
    ASSERT_EQ(Sdk()->Inits().size(), 1U);
    Deliver();
    EXPECT_EQ(Lines(), (Strings{"OnMoPubUserConsentStatusChange: IsConsentAvailable = True; Status: StatusConsented; "
                                "Result = Success; Error: ;",
                                "OnMoPubAdRequested: AdType = RewardedVideo; AdId = rv-unit",
                                "OnMoPubAdRespond: AdType = RewardedVideo; AdId = rv-unit; Result = Success; Error: ; "
                                "Delay = 0"}));

    Click(5); // "Show Video"
    Deliver();
    const Strings shown = Lines();
    // Stops here if lines are missing, since the checks below index the first three. Further lines
    // are allowed.
    ASSERT_GE(shown.size(), 3U);
    EXPECT_EQ(shown[0], "OnMoPubAdShow: AdType = RewardedVideo; AdId = rv-unit; Result = Success; Error: ; Delay = 0");
    EXPECT_EQ(shown[1], "OnMoPubImpressionDataReceive: AdType = RewardedVideo; AdId = rv-unit; Revenue "
                        "0.00150000000000000 Json = " +
                            std::string(Plugin::DefaultImpressionJson));
    EXPECT_EQ(shown[2], "OnMoPubAdHide: AdType = RewardedVideo; AdId = rv-unit; Result = Success; Error: ; ");

    // The numbers are the module flags: 4 is logged as Banner and 2 as Interstitial.
    QxMoPubManager::AdClick(4, "b");
    QxMoPubManager::AdExpire(2, 7, "i");
    Sdk()->ShowConsentWindow();
    ASSERT_TRUE(Sdk()->WaitIdle());
    EXPECT_EQ(Lines(), (Strings{"OnMoPubAdClick: AdType = Banner; AdId = b",
                                "OnMoPubAdExpire: AdType = Interstitial; "
                                "Delay = 7; AdId = i;",
                                "OnMoPubUserConsentWindowShowed"}));

    // Destroyed at once and not at the end of a frame, so the click that follows must already find
    // no handler of the screen.
    Engine::Object::DestroyImmediate(screen->gameObject());
    QxMoPubManager::AdClick(4, "b");
    EXPECT_TRUE(Lines().empty()) << "a screen that is gone writes nothing";
}

} // namespace
} // namespace MediationTests
