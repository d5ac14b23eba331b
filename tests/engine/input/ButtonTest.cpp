/*
 * Checks key and button state frame by frame: events are queued on the fixture's scripted source,
 * Wait() moves the script on by a frame, and Frame() takes in one such frame and updates what
 * Input's static queries return. The first test runs a table of press patterns over a table of
 * controls, which holds keys and mouse buttons to the same rules. The later ones cover unknown
 * codes, touches that act as button 0, input hidden by a reset and a source that throws. The
 * queries describe the newest frame, so a test has to read them before it calls Frame() again.
 */
#include "InputFixture.h"

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "runtime/Errors.h"

#include <functional>
#include <stdexcept>
#include <vector>

namespace Engine::Testing {
namespace {

// A key or a mouse button, with how to press and release it and how to read it ("D" down, "H" held, "U" up).
struct Control {
    const char* name;
    // True makes the press event and false the release, which lets a script letter be turned into
    // an event by comparing it with 'd'.
    std::function<InputEvent(bool press)> event;
    std::function<bool()> down, held, up;
};

// The press is wrapped in InputEvent by hand because the down and up events are different types:
// the conditional operator needs one side to be an InputEvent before it can convert the other.
const std::vector<Control> kControls = {
    {"mouse button 0",
     [](bool p) -> InputEvent { return p ? InputEvent(MouseButtonDownEvent{0}) : MouseButtonUpEvent{0}; },
     [] { return Input::GetMouseButtonDown(0); }, [] { return Input::GetMouseButton(0); },
     [] { return Input::GetMouseButtonUp(0); }},
    {"mouse button 1",
     [](bool p) -> InputEvent { return p ? InputEvent(MouseButtonDownEvent{1}) : MouseButtonUpEvent{1}; },
     [] { return Input::GetMouseButtonDown(1); }, [] { return Input::GetMouseButton(1); },
     [] { return Input::GetMouseButtonUp(1); }},
    {"key S", [](bool p) -> InputEvent { return p ? InputEvent(KeyDownEvent{KeyCode::S}) : KeyUpEvent{KeyCode::S}; },
     [] { return Input::GetKeyDown(KeyCode::S); }, [] { return Input::GetKey(KeyCode::S); },
     [] { return Input::GetKeyUp(KeyCode::S); }},
    {"key Escape",
     [](bool p) -> InputEvent { return p ? InputEvent(KeyDownEvent{KeyCode::Escape}) : KeyUpEvent{KeyCode::Escape}; },
     [] { return Input::GetKeyDown(KeyCode::Escape); }, [] { return Input::GetKey(KeyCode::Escape); },
     [] { return Input::GetKeyUp(KeyCode::Escape); }},
};

// The two lists run in parallel, one entry per frame. They must have the same length, since the
// test indexes expected with positions taken from frames.
struct ButtonCase {
    const char* title;
    // Per frame: 'd' a press, 'u' a release, in order.
    std::vector<const char*> frames;
    // The letters stand in the fixed order D, H, U, whatever the order of the events: "ud" on a
    // held control gives "DHU", because it went up, went down and is held at the end.
    std::vector<const char*> expected;
};

TEST_F(InputTest, KeysAndButtonsReportDownAndUpExactlyInTheFramesOfTheirEvents) {
    const std::vector<ButtonCase> cases = {
        {"press, hold, release", {"d", "", "", "u", ""}, {"DH", "H", "H", "U", ""}},
        {"press and release in one frame", {"du", ""}, {"DU", ""}},
        {"release and press again in one frame", {"d", "ud", "u"}, {"DH", "DHU", "U"}},
        {"a second press while held is no new down", {"d", "d", "u"}, {"DH", "H", "U"}},
        {"a release without a press", {"u", ""}, {"", ""}},
        {"press, release, press in one frame", {"dud", "u", ""}, {"DHU", "U", ""}},
    };
    for (const Control& control : kControls) {
        for (const ButtonCase& c : cases) {
            SCOPED_TRACE(std::string(control.name) + ": " + c.title);
            // The whole case is written before the first Frame(). An empty string pushes nothing
            // but still reaches the Wait() below, so "d", "", "", "u", "" puts the release in the
            // fourth frame.
            for (const char* frame : c.frames) {
                for (const char* op = frame; *op != '\0'; ++op) {
                    source->Push(control.event(*op == 'd'));
                }
                source->Wait();
            }
            for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
                Frame();
                const std::string state =
                    std::string(control.down() ? "D" : "") + (control.held() ? "H" : "") + (control.up() ? "U" : "");
                EXPECT_EQ(state, c.expected[frame]) << "frame " << frame + 1;
                // Key C and button 2 belong to no entry of kControls, so either one being held
                // would mean that an event had landed on the wrong control.
                EXPECT_FALSE(Input::GetKey(KeyCode::C) || Input::GetMouseButton(2)) << "another control moved";
            }
            // Leave nothing held for the next case.
            source->Push(control.event(false)).Wait();
            // The release gets a frame of its own, so an Up it might cause is over before the next
            // case reads its first frame.
            Frame();
        }
    }
}

// Events and queries are treated differently: an event with an unknown button or key passes
// without effect, while asking for button 3 or -1 throws. Asking for an unknown key just answers
// false.
TEST_F(InputTest, UnknownButtonsAndKeysAreRefusedOrIgnored) {
    source->Push(MouseButtonDownEvent{7}).Push(MouseButtonDownEvent{-1}).Push(KeyDownEvent{KeyCode::None});
    source->Push(KeyDownEvent{static_cast<KeyCode>(kKeyCodeCount)});
    Frame();
    EXPECT_THROW(Input::GetMouseButton(3), Runtime::ArgumentOutOfRangeError);
    EXPECT_THROW(Input::GetMouseButtonDown(-1), Runtime::ArgumentOutOfRangeError);
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
    EXPECT_FALSE(Input::GetKeyDown(static_cast<KeyCode>(kKeyCodeCount)));
    for (int button = 0; button < 3; ++button) {
        EXPECT_FALSE(Input::GetMouseButtonDown(button));
    }
}

TEST_F(InputTest, TheFirstTouchIsMouseButtonZeroAndTheMousePositionFollowsIt) {
    // One step per frame: finger 0 down, finger 1 down, finger 0 moves, finger 0 up, finger 1
    // moves, finger 1 up. Finger 1's move to (600,600) therefore comes when no first finger is
    // left, and the mouse must still stay at (110,220).
    source->Press({100, 200}, 0).Wait().Press({500, 500}, 1).Wait().MoveTo({110, 220}, 0);
    source->Wait().Release(0).Wait().MoveTo({600, 600}, 1).Wait().Release(1);
    struct Expect {
        const char* state;
        Vector3 mouse;
    };
    const std::vector<Expect> expected = {
        {"DH", {100, 200, 0}}, // the first finger presses button 0
        {"H", {100, 200, 0}},  // a second finger changes nothing
        {"H", {110, 220, 0}},  // the position follows the first finger
        {"U", {110, 220, 0}},  // its Ended frame releases the button
        {"", {110, 220, 0}},   // the second finger does not take over
        {"", {110, 220, 0}},
    };
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        Frame();
        const std::string state = std::string(Input::GetMouseButtonDown(0) ? "D" : "") +
                                  (Input::GetMouseButton(0) ? "H" : "") + (Input::GetMouseButtonUp(0) ? "U" : "");
        EXPECT_EQ(state, expected[frame].state) << "frame " << frame + 1;
        EXPECT_EQ(Input::mousePosition(), expected[frame].mouse) << "frame " << frame + 1;
    }

    // A touch within one frame: button 0 goes down and up with the touch's Began and Ended frames.
    source->Press({1, 2}).Release();
    // Press and release were scripted for the same frame, but a finger shows one phase per frame.
    // Down and Up therefore fall in two frames here, unlike a mouse button's "du", which reports
    // both at once.
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, AMouseAndATouchHoldingButtonZeroReleaseItWhenTheLastLetsGo) {
    // The mouse holds button 0 from frame 1 to frame 4 and the touch only from frame 2 to frame 3,
    // so the touch's hold lies wholly inside the mouse's and must cause neither a Down nor an Up.
    source->MouseMoveTo({5, 5}).MouseDown(0).Wait().Press({50, 50}).Wait().Release().Wait().MouseUp(0);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0)); // already held: no second Down
    EXPECT_EQ(Input::mousePosition(), Vector3(50, 50, 0));
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0)); // the mouse still holds it
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, WithoutMouseSimulationTouchesLeaveTheMouseAlone) {
    source->Press({10, 10});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Input::SetSimulateMouseWithTouches(false);
    Frame(); // switched off while the finger holds the button: it is released
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Finger 0 lifts in the first of the two frames below and finger 1 comes down in the second.
    // The new touch is still counted as a touch; it just no longer moves the mouse from (10,10) or
    // presses button 0.
    source->Release().Wait().Press({20, 20}, 1);
    Frame();
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0) || Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 10, 0));
}

TEST_F(InputTest, ResetInputAxesHidesTheInputForTheRestOfTheFrameOnly) {
    GameObject* object = Make("Input");
    Recorder* early = AddRecorder(object, "Early");
    Recorder* late = AddRecorder(object, "Late");
    std::vector<std::string> seen;
    // The Update action captures this by reference, so clearing it later stops the resets without
    // replacing the action.
    bool reset = true;
    const auto read = [&seen](const std::string& who) {
        std::string text = who + ":";
        text += Input::GetKeyDown(KeyCode::S) ? " S down" : "";
        text += Input::GetKey(KeyCode::S) ? " S held" : "";
        text += Input::GetMouseButtonDown(1) ? " right down" : "";
        text += Input::GetMouseButton(1) ? " right held" : "";
        text += Input::GetMouseButton(0) ? " left held" : "";
        text += " touches " + std::to_string(Input::touchCount());
        seen.push_back(text);
    };
    // Update runs before LateUpdate within a frame. The early recorder thus reads the full input
    // and then resets it, and the late one sees what is left in that same frame.
    early->actions["Update"] = [&](Recorder&) {
        read("early");
        if (reset) {
            Input::ResetInputAxes();
        }
    };
    late->actions["LateUpdate"] = [&](Recorder&) { read("late"); };
    Frame(); // both start
    // Drops whatever the recorders noted in the starting frame, so that the comparisons below hold
    // only the lines of one frame.
    seen.clear();

    source->KeyDown(KeyCode::S).MouseDown(1).Press({10, 10});
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"early: S down S held right down right held left held touches 1",
                                              "late: touches 0"}));
    seen.clear();
    reset = false;
    Frame(); // held input shows again, without a new Down or Began
    EXPECT_EQ(seen, (std::vector<std::string>{"early: S held right held left held touches 1",
                                              "late: S held right held left held touches 1"}));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

// Hands over one event before it throws, which leaves the caller with a partly filled list. That
// is the case the test below needs; throwing first would leave nothing to keep.
class FailingSource final : public IInputSource {
public:
    void Poll(std::vector<InputEvent>& events) override {
        if (fail) {
            events.emplace_back(MouseButtonDownEvent{1});
            throw std::runtime_error("device lost");
        }
    }
    bool fail = true;
};

TEST_F(InputTest, AFailingSourceStillStartsTheFrameWithWhatItGave) {
    // With rethrowing off, the exception from Poll is logged and does not leave Frame(). The
    // capturing sink must be in place before that frame for the message to be counted.
    const Guard::ScopedRethrow logOnly(false);
    const auto log = std::make_shared<CaptureLogSink>();
    const ScopedLogSink capture(log);
    const auto failing = std::make_shared<FailingSource>();
    Input::SetSource(failing);
    Frame();
    // The next poll returns normally and adds no events. Button 1 then stays held, since no
    // release was ever sent, but its Down ends.
    failing->fail = false;
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(log->Messages(LogType::Exception).size(), 1U);
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(1)); // the Down of the failed frame does not linger
    EXPECT_TRUE(Input::GetMouseButton(1));
}

} // namespace
} // namespace Engine::Testing
