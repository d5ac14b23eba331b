#pragma once
// Input: the touches, mouse buttons and keys of the current frame, as game code reads them.
//
// Main types: Input (this static front end), Touch and TouchPhase (Touch.h), KeyCode (KeyCode.h), the raw
// events (InputEvent.h), IInputSource (where they come from) and ScriptedInputSource (tests and the headless
// harness), InputState (the frame's state, built from the events).
//
// Once per frame, first in the loop's Input phase, Input polls its source and applies the events in order
// (Input::RegisterHooks wires this up; the application calls it once for the loop it runs). What the frame
// then reports holds until the next frame's Input phase:
// - Keys and mouse buttons: GetKeyDown / GetMouseButtonDown are true exactly in the frame whose events hold the
//   press, GetKeyUp / GetMouseButtonUp exactly in the frame of the release. A press and a release in one frame
//   report both Down and Up (and the key is not held afterwards). GetKey / GetMouseButton tell whether it is
//   held after the frame's events. A second press of a held key (auto-repeat) is no new Down.
// - Touches: touchCount and GetTouch(i), in the order the fingers came down; a finger that ends in this frame
//   is still counted, with phase Ended or Canceled, and gone in the next. A finger shows one phase per frame,
//   so a finger that comes down and lifts within one frame is Began in that frame and Ended in the next.
// - multiTouchEnabled (default on): when off, at most one touch is reported: the first finger down while no
//   other is shown. Fingers that come down while it is shown are ignored for their whole life, so a touch is
//   never shown starting in the middle. Switching it off while several touches are shown ends all but the
//   first as Canceled in the next frame. (The game switches it off at start-up; the four-finger gestures of the
//   developer tools then need it switched on again.)
// - simulateMouseWithTouches (default on): as on the phones the game was made for, the first touch shown while
//   no other touch drives the mouse stands for mouse button 0: the button goes down in the touch's Began frame
//   and up in its Ended or Canceled frame, and mousePosition follows the finger. Code that asks for "the primary
//   pointer" (button 0) therefore works with touches and with a mouse alike. A real mouse and a touch holding
//   button 0 together release it when the last of them lets go.
// - ResetInputAxes(): for the rest of the frame no key or button is held, down or up, and no touch is reported
//   (touchCount is 0), so nothing later in the frame reacts to input. Held keys and fingers show again in the
//   next frame, without a new Down or Began.
// - Positions are screen pixels with the origin at the bottom-left corner and y up.
//
// Settings (multiTouchEnabled, simulateMouseWithTouches) take effect at the next frame's Input phase.
// touchSupported (default true) and deviceOrientation (default Portrait) are configuration for the device
// the game believes it runs on.
//
// Thread: the main thread only.

#include "engine/core/math/Vector3.h"
#include "engine/input/IInputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <memory>

namespace Engine {

class Loop;

// How the device is held; Unknown when the sensors cannot tell.
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

class Input {
public:
    // The Input phase's order key of the update: before every other Input hook, which may read the frame.
    static constexpr int kUpdateOrder = -1000;

    static int touchCount() noexcept;
    // The touch at index (0 .. touchCount() - 1), else Runtime::ArgumentOutOfRangeError ("index").
    static Touch GetTouch(int index);
    static bool touchSupported() noexcept;
    static void SetTouchSupported(bool value) noexcept;
    static bool multiTouchEnabled() noexcept;
    static void SetMultiTouchEnabled(bool value) noexcept;
    static bool simulateMouseWithTouches() noexcept;
    static void SetSimulateMouseWithTouches(bool value) noexcept;

    // Buttons 0 (left), 1 (right) and 2 (middle); others throw Runtime::ArgumentOutOfRangeError ("button").
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels, z = 0.
    static Vector3 mousePosition() noexcept;

    // KeyCode::None is never held.
    static bool GetKey(KeyCode key) noexcept;
    static bool GetKeyDown(KeyCode key) noexcept;
    static bool GetKeyUp(KeyCode key) noexcept;

    static void ResetInputAxes() noexcept;

    static DeviceOrientation deviceOrientation() noexcept;
    static void SetDeviceOrientation(DeviceOrientation value) noexcept;

    // Makes `source` the one polled each frame (null: no input) and gives back the previous one.
    static std::shared_ptr<IInputSource> SetSource(std::shared_ptr<IInputSource> source);
    // Forgets every finger, button and key and adds the per-frame update to the loop's Input phase. Once per
    // loop; the hook goes away with the loop.
    static void RegisterHooks(Loop& loop);
    // The per-frame update: polls the source and starts the frame's input at the frame's unscaled time. The
    // events polled before a failing source threw still apply; the error goes on to the caller.
    static void Update();
    // The defaults, no source, nothing held (tests).
    static void Reset();
};

} // namespace Engine
