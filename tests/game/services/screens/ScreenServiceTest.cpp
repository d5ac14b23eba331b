/*
 * Drives the screen service frame by frame against templates and animator controllers held in
 * memory, and watches three things: which screens count as active, which show and close events
 * fire, and when the objects are really destroyed. Showing a screen builds it first and then
 * closes the active ones, at once when they have no animations or after their hide has ended.
 * Timing is central, because the animation component waits for clip end events or, failing those,
 * for a timeout. Pop-ups go through the services hub and hang under a separate root.
 */
#include "game/services/screens/ScreenServiceImpl.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "game/services/ServicesHub.h"
#include "game/services/screens/IGuiRoots.h"
#include "game/services/screens/ScreenAnimations.h"
#include "runtime/Errors.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/game/services/screens/TestGuiRoots.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Gx::Gui::PopupBase;
using Gx::Gui::PopupType;
using Gx::Gui::ScreenBase;
using Gx::Gui::ScreenType;
using Gx::Services::ScreenAnimations;
using Gx::Services::ScreenServiceImpl;
using State = ScreenAnimations::State;

// A pop-up that writes its type, as the presentation's pop-ups do.
class TestSettingsPopup final : public PopupBase {
public:
    BRINDLE_OBJECT(TestSettingsPopup)

protected:
    // The type is set when the component wakes, since the template that creates it has no field
    // for it.
    void Awake() override { SetPopupType(PopupType::Settings); }

    BRINDLE_DERIVED_FIELDS(TestSettingsPopup, PopupBase)
};
// These two names form "Tests.TestSettingsPopup", the type by which the Settings template in the
// fixture refers to this component.
BRINDLE_TYPE(TestSettingsPopup, "Tests", "TestSettingsPopup", Bases<PopupBase>);
BRINDLE_COMPONENT(TestSettingsPopup);

// Show 0.3 s and hide 0.2 s, each ending in its event. The hide waits for the show to end (its transition from
// Showing has an exit time), as a controller may, so a Hide asked for during a Show meets the show's end event.
constexpr const char* kController = R"({"dataAsset": "AnimatorController", "fields": {
    "parameters": [{"name": "Show", "type": "Trigger"}, {"name": "Hide", "type": "Trigger"}],
    "states": [
        {"name": "Hidden"},
        {"name": "Showing", "clip": {"length": 0.3, "events": [{"time": 0.3, "function": "Animator_OnShow_Internal"}]},
         "transitions": [{"destination": "Hiding", "hasExitTime": true, "exitTime": 1,
                          "conditions": [{"parameter": "Hide", "mode": "If"}]}]},
        {"name": "Hiding", "clip": {"length": 0.2, "events": [{"time": 0.2, "function": "Animator_OnHide_Internal"}]}}],
    "anyStateTransitions": [{"destination": "Showing", "conditions": [{"parameter": "Show", "mode": "If"}]}]}})";

// The same clips without their end events.
constexpr const char* kSilentController = R"({"dataAsset": "AnimatorController", "fields": {
    "parameters": [{"name": "Show", "type": "Trigger"}, {"name": "Hide", "type": "Trigger"}],
    "states": [{"name": "Hidden"}, {"name": "Showing", "clip": {"length": 0.3}}, {"name": "Hiding", "clip": {"length": 0.2}}],
    "anyStateTransitions": [{"destination": "Showing", "conditions": [{"parameter": "Show", "mode": "If"}]},
                            {"destination": "Hiding", "conditions": [{"parameter": "Hide", "mode": "If"}]}]}})";

// Builds the JSON for a screen object. A null controller gives a bare screen that can close at
// once; otherwise an animator and the animation component are added, with trigger names that must
// match the parameters of the controllers above.
std::string ScreenTemplate(const std::string& name, const char* controller) {
    if (controller == nullptr) {
        return R"({"template": {"name": ")" + name + R"(", "components": [{"type": "Gx.Gui.ScreenBase"}]}})";
    }
    return R"({"template": {"name": ")" + name + R"(", "components": [
        {"type": "Engine.Animator", "fields": {"controller": {"asset": ")" +
           controller + R"("}}},
        {"type": "Gx.Gui.ScreenBase"},
        {"type": "Gx.Services.ScreenAnimations", "fields": {"screenAnimator": {"ref": "", "component": "Animator"},
                                                          "showTrigger": "Show", "hideTrigger": "Hide"}}]}})";
}

// Supplies the resources, GUI roots and event log that the tests share. Events are recorded as
// text such as "show Menu" in one list, so the order between screens and pop-ups is kept as well.
class ScreenServiceTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Only the templates below exist.
        Engine::Resources::SetRootDirectory("/nonexistent");
        // Registered with the .json ending, while the templates refer to the same asset without
        // it.
        Engine::Resources::AddFile("Animations/Test.json", kController);
        Engine::Resources::AddFile("Animations/Silent.json", kSilentController);
        // Menu and Result animate, Grinding has no animations, Shop's animations never reach their end events.
        Engine::Resources::AddFile("Prefabs/Gui/Screens/Gui_Screens_Menu.json",
                                   ScreenTemplate("Menu", "Animations/Test"));
        Engine::Resources::AddFile("Prefabs/Gui/Screens/Gui_Screens_Result.json",
                                   ScreenTemplate("Result", "Animations/Test"));
        Engine::Resources::AddFile("Prefabs/Gui/Screens/Gui_Screens_Grinding.json",
                                   ScreenTemplate("Grinding", nullptr));
        Engine::Resources::AddFile("Prefabs/Gui/Screens/Gui_Screens_Shop.json",
                                   ScreenTemplate("Shop", "Animations/Silent"));
        // The close button is a child object named Close, and the pop-up's closeButtons field
        // refers to it by that name.
        Engine::Resources::AddFile("Prefabs/Gui/Popups/Gui_Popups_Settings.json", R"({"template": {"name": "Settings",
            "components": [{"type": "Tests.TestSettingsPopup", "fields": {"closeButtons": [{"ref": "Close", "component": "Button"}]}}],
            "children": [{"name": "Close", "components": [{"type": "Engine.UI.Button"}]}]}})");
        Engine::GameObject* canvases = Make("Canvases");
        roots = canvases->AddComponent<Brindle::Testing::TestGuiRoots>();
        // Two separate roots make it visible where things are attached: screens go under gui,
        // pop-ups under late.
        roots->gui = Make("GuiRoot", canvases)->transform();
        roots->late = Make("LateGuiRoot", canvases)->transform();
        Gx::Services::GuiRoots::SetCurrent(roots);
        // The four handlers capture this fixture but are held by static events, so they have to be
        // removed before the fixture is destroyed.
        ScreenBase::OnShowScreen().Add([this](ScreenType type) { events.push_back("show " + Name(type)); });
        ScreenBase::OnCloseScreen().Add([this](ScreenType type) { events.push_back("close " + Name(type)); });
        PopupBase::OnShowPopup().Add([this](PopupType type) { events.push_back("show " + Runtime::EnumName(type)); });
        PopupBase::OnClosePopup().Add([this](PopupType type) { events.push_back("close " + Runtime::EnumName(type)); });
    }
    void TearDown() override {
        // The static events and the current roots outlive a single test. They are cleared while
        // the engine fixture is still up, and the base class is torn down last, mirroring SetUp.
        ScreenBase::ResetStaticEventsForTests();
        PopupBase::ResetStaticEventsForTests();
        Gx::Services::GuiRoots::SetCurrent(nullptr);
        Engine::Resources::Reset();
        EngineTest::TearDown();
    }

    static std::string Name(ScreenType type) { return Runtime::EnumName(type); }

    // Runs frames of 1/60 s for about that many seconds.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.32 s is 19.2 frames and runs 19.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) {
            Frame();
        }
    }

    // Meant for screens whose template includes the animation component; Grinding has none.
    static State StateOf(ScreenBase& screen) {
        return screen.gameObject()->GetComponent<ScreenAnimations>()->GetState();
    }

    ScreenServiceImpl service{std::make_shared<Gx::Services::Assets::PopupAssetService>()};
    Brindle::Testing::TestGuiRoots* roots = nullptr;
    std::vector<std::string> events;
};

TEST_F(ScreenServiceTest, ANewScreenIsBuiltAboveAndAnnouncedBeforeTheActiveOnesCloseNewestFirst) {
    ScreenBase& grinding = service.ShowScreen(ScreenType::Grinding);
    // The filter says which active screens to close. Returning false for each leaves Grinding
    // active, so two screens are open together.
    ScreenBase& result = service.ShowScreen(ScreenType::Result, [](ScreenBase&) { return false; });
    ASSERT_EQ(service.CurrentScreens(), (std::vector<ScreenBase*>{&grinding, &result}));
    // Long enough for Result's 0.3 s show to finish, so that its later hide starts from rest.
    Run(0.5);
    events.clear();

    ScreenBase& menu = service.ShowScreen(ScreenType::Menu);
    // Grinding has no animations and closes at once; Result hides first and closes at its hide's end.
    EXPECT_EQ(events, (std::vector<std::string>{"show Menu", "close Grinding"}));
    // The last child of the root is the topmost one, so the new screen covers those still hiding.
    EXPECT_EQ(roots->gui->GetChild(roots->gui->childCount() - 1), menu.transform());
    // A closing screen leaves the active list immediately, although Result's object lives on until
    // its hide has ended.
    EXPECT_EQ(service.CurrentScreens(), std::vector<ScreenBase*>{&menu});
    EXPECT_EQ(StateOf(result), State::Hiding);
    // These handles turn false once their object is destroyed, so they can be tested afterwards
    // where the plain references could not.
    const Engine::Ref<ScreenBase> resultHandle(&result);
    const Engine::Ref<ScreenBase> grindingHandle(&grinding);
    Frame();
    EXPECT_FALSE(grindingHandle);
    EXPECT_TRUE(resultHandle);
    Run(0.3);
    EXPECT_EQ(events, (std::vector<std::string>{"show Menu", "close Grinding", "close Result"}));
    EXPECT_FALSE(resultHandle);
    // One frame plus 18 more make about 0.317 s, just past the end of Menu's 0.3 s show.
    EXPECT_EQ(StateOf(menu), State::None);
}

TEST_F(ScreenServiceTest, AFilterThatRejectsAScreenLeavesItActiveAndShowing) {
    ScreenBase& menu = service.ShowScreen(ScreenType::Menu);
    Run(0.5);
    // The filter answers false for Menu, so the call has nothing to close and must not start a
    // hide either.
    service.DestroyActiveScreens([](ScreenBase& screen) { return screen.GetScreenType() != ScreenType::Menu; });
    Run(0.5);
    EXPECT_EQ(service.CurrentScreens(), std::vector<ScreenBase*>{&menu});
    EXPECT_EQ(StateOf(menu), State::None);
    EXPECT_EQ(events, std::vector<std::string>{"show Menu"});
}

TEST_F(ScreenServiceTest, AScreenWithoutItsTemplateFailsAndTheActiveScreensStay) {
    ScreenBase& menu = service.ShowScreen(ScreenType::Menu);
    // No template is registered for Chests. The failure comes before any active screen is touched,
    // which is why Menu is still in its show and not hiding.
    EXPECT_THROW(service.ShowScreen(ScreenType::Chests), Runtime::ArgumentError);
    EXPECT_EQ(service.CurrentScreens(), std::vector<ScreenBase*>{&menu});
    EXPECT_EQ(StateOf(menu), State::Showing);
}

TEST_F(ScreenServiceTest, AHideAskedForDuringAShowClosesTheScreenOnlyAtTheEndOfItsHide) {
    // Two quick requests: Menu, then Result before Menu's show has ended.
    ScreenBase& menu = service.ShowScreen(ScreenType::Menu);
    const Engine::Ref<ScreenBase> menuHandle(&menu);
    Frame();
    // This asks Menu to hide one frame into its show, but the controller enters Hiding only after
    // the show clip has run out.
    service.ShowScreen(ScreenType::Result);
    // Menu's show clip still runs to its end event (0.3 s); that event belongs to the show, not to the hide.
    Run(0.32);
    // Twenty frames, about 0.333 s, have passed since Menu appeared, so the show's end event has
    // fired. Had it been taken for the hide's end, the screen would be gone by now.
    ASSERT_TRUE(menuHandle);
    EXPECT_EQ(StateOf(menu), State::Hiding);
    EXPECT_EQ(events, (std::vector<std::string>{"show Menu", "show Result"}));
    // The hide began shortly after 0.3 s and lasts 0.2 s, so another 15 frames carry it past its
    // end.
    Run(0.25);
    EXPECT_FALSE(menuHandle);
    EXPECT_EQ(events, (std::vector<std::string>{"show Menu", "show Result", "close Menu"}));
}

TEST_F(ScreenServiceTest, AScreenWhoseClipsLackTheirEndEventsEndsEachAfterTheClipAndTheMarginWithAWarning) {
    const auto log = std::make_shared<Engine::CaptureLogSink>();
    const Engine::ScopedLogSink scoped(log);
    ScreenBase& shop = service.ShowScreen(ScreenType::Shop);
    const Engine::Ref<ScreenBase> shopHandle(&shop);
    // Without an end event the component gives up waiting after the clip's length plus this
    // margin.
    const float showTimeout = 0.3F + ScreenAnimations::kEndTimeoutMargin;
    // Stops 0.05 s before the timeout and then runs 0.1 s, so the state is seen on both sides of
    // it.
    Run(showTimeout - 0.05);
    EXPECT_EQ(StateOf(shop), State::Showing);
    Run(0.1);
    EXPECT_EQ(StateOf(shop), State::None);

    service.DestroyActiveScreens();
    // The same bracket around the hide: its 0.2 s clip plus the margin, first just short and then
    // just past.
    Run(0.2 + ScreenAnimations::kEndTimeoutMargin - 0.05);
    EXPECT_TRUE(shopHandle);
    Run(0.1);
    EXPECT_FALSE(shopHandle);
    EXPECT_EQ(events, (std::vector<std::string>{"show Shop", "close Shop"}));
    const auto warnings = log->Messages(Engine::LogType::Warning);
    // One warning for the show and one for the hide. The count is asserted because both entries
    // are indexed below.
    ASSERT_EQ(warnings.size(), 2U);
    EXPECT_NE(warnings[0].find("'Shop(Clone)': the show animation did not reach its end event"), std::string::npos)
        << warnings[0];
    EXPECT_NE(warnings[1].find("the hide animation did not reach its end event"), std::string::npos) << warnings[1];
}

TEST_F(ScreenServiceTest, ShowAndHideRefuseARepeatAndAnInterruptingRequestDropsThePendingCallback) {
    ScreenBase& menu = service.ShowScreen(ScreenType::Menu);
    auto& animations = *menu.gameObject()->GetComponent<ScreenAnimations>();
    // ShowScreen has already started the show, so a second request in the same direction is
    // refused.
    EXPECT_THROW(animations.Show(nullptr), Runtime::InvalidOperationError);
    std::vector<std::string> ended;
    animations.Hide([&ended](ScreenAnimations&) { ended.emplace_back("hide"); });
    EXPECT_THROW(animations.Hide(nullptr), Runtime::InvalidOperationError);
    // Reversing direction is allowed while a transition runs. This request replaces the pending
    // hide, whose callback is then never called, as the single "show" entry below confirms.
    animations.Show([&ended](ScreenAnimations& self) {
        ended.emplace_back("show");
        // The state is already back at rest when the callback runs, so code inside it may rely on
        // that.
        EXPECT_EQ(self.GetState(), State::None);
    });
    Run(0.5);
    EXPECT_EQ(ended, std::vector<std::string>{"show"});
    EXPECT_EQ(animations.GetTriggers(), (std::vector<std::string>{"Show", "Hide"}));
}

TEST_F(ScreenServiceTest, OnePopupOfATypeIsOpenAtATimeAndItsCloseButtonDestroysIt) {
    auto& hub = Gx::Services::ServicesHub::Instance();
    // Pop-ups are requested from the hub's own screen service here, not from the fixture's service
    // member.
    const auto screens = hub.ScreenService();
    PopupBase& first = screens->ShowPopup(PopupType::Settings);
    // A repeated request returns the pop-up already open; the same address and the single child
    // under the root show that no second one was built.
    EXPECT_EQ(&screens->ShowPopup(PopupType::Settings), &first);
    EXPECT_EQ(roots->late->childCount(), 1);
    EXPECT_EQ(first.transform()->parent(), roots->late);
    // Opening is announced during the next frame and not inside ShowPopup, so the caller has the
    // pop-up in hand before listeners hear of it.
    EXPECT_TRUE(events.empty());
    Frame();
    EXPECT_EQ(events, std::vector<std::string>{"show Settings"});
    EXPECT_TRUE(screens->IsShowingPopup());

    // Invokes the button's click event directly, in place of real input.
    first.closeButtons.front()->onClick.Invoke(first.closeButtons.front().Get());
    // The service stops counting the pop-up as open at once, while the close event and the removal
    // of its object are seen only after another frame.
    EXPECT_FALSE(screens->IsShowingPopup());
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"show Settings", "close Settings"}));
    EXPECT_EQ(roots->late->childCount(), 0);

    // Neither type leads to a pop-up template, so the request fails with a lookup error instead of
    // returning an empty pop-up.
    for (const PopupType type : {PopupType::None, PopupType::RateUs}) {
        EXPECT_THROW(screens->ShowPopup(type), Runtime::KeyNotFoundError) << Runtime::EnumName(type);
    }
}

} // namespace
