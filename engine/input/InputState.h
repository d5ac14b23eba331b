#pragma once
// InputState: the input of one frame, built from the raw events of a source. Input (Input.h) holds one and
// answers the game's questions from it; the rules of the frame are documented there.
//
// Thread: the main thread only.

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

class InputState {
public:
    static constexpr int kMouseButtonCount = 3;
    // A new touch continues the previous tap's count when it comes down within this time of that tap's end,
    // and the tap itself lasted no longer than this.
    static constexpr double kMultiTapSeconds = 0.3;
    // ... and within this distance (inches, turned to pixels with the screen's dpi) of where that tap began.
    static constexpr float kMultiTapInches = 0.25F;

    // Starts the next frame at `now` (unscaled seconds since the engine began) and applies `events` in order,
    // after the events held back from the previous frame. A finger shows one phase per frame, so a finger that
    // taps faster than the frames come would queue events without end: of what waits, each finger keeps only
    // the end of its current touch and its last press, and the taps in between are dropped.
    void BeginFrame(double now, const std::vector<InputEvent>& events);
    // For the rest of the frame: no key or button is held, down or up, and no touch is reported.
    void ResetAxes() noexcept { reset_ = true; }
    // Forgets every finger, button and key (a new engine instance starts with nothing held).
    void Clear();

    int touchCount() const noexcept;
    // Runtime::ArgumentOutOfRangeError ("index") outside 0 .. touchCount() - 1.
    const Touch& GetTouch(int index) const;

    // Runtime::ArgumentOutOfRangeError ("button") outside 0 .. kMouseButtonCount - 1.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector3 mousePosition() const noexcept { return mousePosition_; }

    bool GetKey(KeyCode key) const noexcept;
    bool GetKeyDown(KeyCode key) const noexcept;
    bool GetKeyUp(KeyCode key) const noexcept;

    // Both take effect at the next BeginFrame.
    bool multiTouchEnabled = true;
    bool simulateMouseWithTouches = true;

private:
    // A button held by the mouse and by the simulating touch at once goes up when the last of them lets go.
    static constexpr std::uint8_t kHeldByDevice = 1;
    static constexpr std::uint8_t kHeldByTouch = 2;

    struct Button {
        std::uint8_t holders = 0;
        bool down = false;
        bool up = false;
    };

    struct Finger {
        Touch touch;
        // Whether the game sees this finger (with multi-touch off only the first finger down is seen).
        bool reported = false;
        Vector2 frameStart;
        Vector2 beganAt;
        double beganTime = 0.0;
        double lastChange = 0.0;
    };

    struct Tap {
        double endTime = 0.0;
        Vector2 position;
        int count = 0;
    };

    static void Press(Button& button, std::uint8_t holder);
    static void Release(Button& button, std::uint8_t holder);
    const Button* MouseButton(int button) const;
    const Button* Key(KeyCode key) const noexcept;

    void StartFrame();
    void Apply(const InputEvent& event, std::vector<int>& blocked);
    // These two answer false when the event must wait for the next frame.
    bool FingerDown(const TouchDownEvent& event);
    bool FingerEnd(std::size_t index, TouchPhase phase, std::optional<Vector2> position);
    void FingerMove(Finger& finger, Vector2 position);
    void ReleaseSimulatedMouse();
    void ThinHeldBack();
    void FinishFrame();
    Finger* FindFinger(int fingerId);
    std::size_t IndexOf(const Finger& finger) const;

    double now_ = 0.0;
    bool reset_ = false;
    std::vector<Finger> fingers_; // in the order they came down
    std::vector<Touch> touches_;  // the reported ones, as the frame shows them
    std::vector<InputEvent> heldBack_;
    std::optional<int> simulatingFinger_;
    std::optional<Tap> lastTap_;
    std::array<Button, kMouseButtonCount> mouseButtons_{};
    std::array<Button, kKeyCodeCount> keys_{};
    Vector3 mousePosition_;
};

} // namespace Engine
