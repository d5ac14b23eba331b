/*
 * Drives the CustomGUI debug overlay with scripted touches and mouse buttons and checks in which
 * frames it switches on or off. A test creates the overlay for a platform, queues input on the
 * scripted source and then runs frames of 0.1 s, watching the static needShowDebugGui flag.
 * Because that flag, the input, the screen and the platform are static state, the fixture resets
 * them before a case starts. The remaining tests cover the GUI event, the hiding of touches from
 * the game and the removal of the component in release builds.
 */
#include "framework/runtime/CustomGUI.h"

#include "FrameworkFixture.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::RuntimePlatform;
using Engine::ScriptedInputSource;
using Engine::Vector2;
using Framework::Testing::FrameworkTest;
using Frames = std::vector<int>;

// The click area of these cases is the lower-left quarter of the 1080 x 1920 screen.
const Vector2 kInside{100.0F, 100.0F};
// Lies exactly on the upper bounds of the area: 0.5 * 1080 = 540 and 0.5 * 1920 = 960.
const Vector2 kCorner{540.0F, 960.0F};
// Only x leaves the area (700 > 540); y is within it.
const Vector2 kOutside{700.0F, 100.0F};
// These fingers lie outside the click area, so a flip they cause cannot come from counted taps.
const std::vector<Vector2> kFourFingers = {{800, 1500}, {850, 1500}, {900, 1500}, {950, 1500}};
const std::vector<Vector2> kFiveFingers = {{800, 1500}, {850, 1500}, {900, 1500}, {950, 1500}, {1000, 1500}};

class CustomGUITest : public FrameworkTest {
protected:
    // The static state is cleared before the engine starts. The input hooks go onto the base
    // fixture's loop, so they are registered after the base SetUp. GestureTable calls this once
    // more per case, hence the new source each time, which drops any input left from the case
    // before.
    void SetUp() override {
        Engine::Input::Reset();
        Engine::Screen::Reset();
        Engine::Application::Reset();
        CustomGUI::ResetStaticState();
        FrameworkTest::SetUp();
        source = std::make_shared<ScriptedInputSource>();
        Engine::Input::RegisterHooks(*loop);
        Engine::Input::SetSource(source);
    }
    void TearDown() override {
        FrameworkTest::TearDown();
        CustomGUI::ResetStaticState();
        Engine::Input::Reset();
        Engine::Application::Reset();
    }

    CustomGUI* MakeOverlay(RuntimePlatform platform) {
        // The platform is set before AddComponent so that it is already in place when the
        // component is created.
        Engine::Application::SetPlatform(platform);
        CustomGUI* overlay = Make("Overlay")->AddComponent<CustomGUI>();
        overlay->clicksRectMinRelativePosition = {0.0F, 0.0F};
        overlay->clicksRectMaxRelativePosition = {0.5F, 0.5F};
        return overlay;
    }

    // Runs frames of 0.1 s and gives the frames (from 1) in which the overlay flipped.
    Frames RunFrames(int count) {
        Frames flips;
        // Starts from the current state instead of false, so a later call within the same test
        // reports only new flips.
        bool shown = CustomGUI::needShowDebugGui();
        for (int frame = 1; frame <= count; ++frame) {
            Frame(0.1);
            // The flag is compared once per frame, after the frame has run; two flips within one
            // frame would cancel out and go unseen.
            if (CustomGUI::needShowDebugGui() != shown) {
                shown = !shown;
                flips.push_back(frame);
            }
        }
        return flips;
    }

    std::shared_ptr<ScriptedInputSource> source = std::make_shared<ScriptedInputSource>();
};

struct GestureCase {
    std::string name;
    RuntimePlatform platform;
    std::function<void(ScriptedInputSource&)> script;
    int frames;
    Frames flips;
};

// Taps (or clicks) at the positions, one every second frame: in frames 1, 3, 5, ...
std::function<void(ScriptedInputSource&)> Taps(std::vector<Vector2> positions, bool mouse = false, int gap = 1) {
    // A tap or click takes one frame and is followed by gap idle frames, so tap i (from 0) falls
    // in frame 1 + i * (gap + 1). With gap 1 the fifth tap is in frame 9. With gap 5 the taps fall
    // in frames 1, 7, 13, 19 and 25, and five of them span 24 frames or 2.4 s, longer than the 2 s
    // allowed.
    return [positions = std::move(positions), mouse, gap](ScriptedInputSource& script) {
        for (const Vector2& position : positions) {
            if (mouse) {
                script.Click(position).Wait(gap);
            } else {
                script.Tap(position).Wait(gap);
            }
        }
    };
}

std::vector<Vector2> Times(int count, Vector2 position) {
    return std::vector<Vector2>(static_cast<std::size_t>(count), position);
}

TEST_F(CustomGUITest, GestureTable) {
    const RuntimePlatform phone = RuntimePlatform::Android;
    const RuntimePlatform desktop = RuntimePlatform::LinuxPlayer;
    const std::vector<GestureCase> cases = {
        {"five taps in the area within 2 s", phone, Taps(Times(5, kInside)), 12, {9}},
        {"four taps are not enough", phone, Taps(Times(4, kInside)), 12, {}},
        {"a tap outside the area is not recorded",
         phone,
         Taps({kInside, kInside, kOutside, kInside, kInside, kInside}),
         12,
         {11}},
        {"the area's bounds are included", phone, Taps(Times(5, kCorner)), 12, {9}},
        {"five taps over more than 2 s do not count", phone, Taps(Times(6, kInside), false, 5), 36, {}},
        {"after a flip the click record starts afresh", phone, Taps(Times(10, kInside)), 22, {9, 19}},
        {"four touches flip once while held and again when put down anew",
         phone,
         [](ScriptedInputSource& script) {
             // Pressing and releasing take no frame of their own. The fingers are down in frames 1
             // to 3, up in 4 to 6 and down again in 7, so holding them adds no flip.
             script.PressFingers(kFourFingers).Wait(3).ReleaseAll().Wait(3).PressFingers(kFourFingers);
         },
         9,
         {1, 7}},
        {"five touches are no gesture",
         phone,
         [](ScriptedInputSource& script) { script.PressFingers(kFiveFingers); },
         4,
         {}},
        {"the right mouse button does nothing on a phone",
         phone,
         [](ScriptedInputSource& script) { script.MouseDown(1); },
         3,
         {}},
        {"the right mouse button flips at each press on a desktop",
         desktop,
         [](ScriptedInputSource& script) { script.MouseDown(1).Wait(2).MouseUp(1).Wait(2).MouseDown(1); },
         6,
         {1, 5}},
        {"five left clicks in the area on a desktop", desktop, Taps(Times(5, kInside), true), 12, {9}},
        {"four touches do nothing on a desktop",
         desktop,
         [](ScriptedInputSource& script) { script.PressFingers(kFourFingers); },
         4,
         {}},
    };
    for (const GestureCase& gesture : cases) {
        SCOPED_TRACE(gesture.name);
        // Restarts the fixture by hand, as the cases share one test body. The calls stay paired
        // with the SetUp and TearDown that gtest makes itself around the body.
        TearDown();
        SetUp();
        MakeOverlay(gesture.platform);
        gesture.script(*source);
        EXPECT_EQ(RunFrames(gesture.frames), gesture.flips);
    }
}

TEST_F(CustomGUITest, TheSceneChosenClickCountIsHonoured) {
    CustomGUI* overlay = MakeOverlay(RuntimePlatform::Android);
    overlay->clicksCount = 2;
    Taps(Times(2, kInside))(*source);
    // The taps fall in frames 1 and 3, and the second one completes the count.
    EXPECT_EQ(RunFrames(4), Frames{3});
    EXPECT_EQ(overlay->clickTimes().size(), 2U);
}

TEST_F(CustomGUITest, TheGuiPassRaisesTheEventWhileTheOverlayIsOn) {
    CustomGUI* overlay = MakeOverlay(RuntimePlatform::LinuxPlayer);
    int raised = 0;
    const Runtime::Delegate<void()> count([&raised] { ++raised; });
    CustomGUI::OnDebugGUI() += count;
    // On in frame 1, off in frame 4, on again in frame 6.
    source->MouseDown(1).Wait(3).MouseUp(1).MouseDown(1).Wait(2).MouseUp(1).MouseDown(1);
    // The event comes once per frame in which the overlay is on: frames 1 and 2 give 2, frame 3
    // adds one while 4 and 5 add none, and frame 6 brings the total to 4.
    RunFrames(2);
    EXPECT_EQ(raised, 2);
    RunFrames(3);
    EXPECT_EQ(raised, 3);
    EXPECT_FALSE(CustomGUI::needShowDebugGui());
    RunFrames(1);
    EXPECT_EQ(raised, 4);
    // A disabled or destroyed overlay raises nothing; the state stays as it was.
    overlay->SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(raised, 4);
    overlay->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(raised, 5);
    Engine::Object::DestroyImmediate(overlay);
    RunFrames(2);
    EXPECT_EQ(raised, 5);
    // The flag is static and therefore outlives the destroyed component.
    EXPECT_TRUE(CustomGUI::needShowDebugGui());
}

TEST_F(CustomGUITest, WhileOnItCanKeepTheGameFromSeeingTouches) {
    for (const bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stopping touches" : "letting touches through");
        TearDown();
        SetUp();
        CustomGUI* overlay = MakeOverlay(RuntimePlatform::Android);
        overlay->shouldStopTouches = stop;
        // Starts at -1 so that a recorder that never ran cannot pass for one that saw no touches.
        int seen = -1;
        AddRecorder(Make("Game"), "Game")->actions["LateUpdate"] = [&seen](auto&) {
            seen = Engine::Input::touchCount();
        };
        // The same four fingers switch the overlay on and are the touches the game would see. The
        // LateUpdate of that very frame must already find them hidden when shouldStopTouches is
        // set.
        source->PressFingers(kFourFingers);
        EXPECT_EQ(RunFrames(1), Frames{1});
        EXPECT_EQ(seen, stop ? 0 : 4);
    }
}

TEST_F(CustomGUITest, ReleaseBuildsRemoveTheComponent) {
    // Set before the overlay is made, so the component is created under the release flag.
    Engine::Debug::SetIsDebugBuild(false);
    CustomGUI* overlay = MakeOverlay(RuntimePlatform::LinuxPlayer);
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->enabled());
    source->MouseDown(1);
    EXPECT_TRUE(RunFrames(2).empty());
    // The component is looked up again by object name, because the overlay pointer must not be
    // used once the component has been removed.
    EXPECT_EQ(Engine::GameObject::Find("Overlay")->GetComponent<CustomGUI>(), nullptr);
}

} // namespace
