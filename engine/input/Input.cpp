/*
 * Gives game code one process-wide view of touches, mouse buttons and keys. Update, hooked into
 * the loop's Input phase, polls the current source into a reused buffer and hands the events to
 * the shared InputState. The getters then answer from that state until the next Update. The
 * setters only store values, and InputState reads its two settings while it builds a frame.
 */
#include "engine/input/Input.h"

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"

#include <utility>
#include <vector>

namespace Engine {
namespace {

struct InputGlobals {
    InputState state;
    std::shared_ptr<IInputSource> source;
    std::vector<InputEvent> events;
    bool touchSupported = true;
    DeviceOrientation deviceOrientation = DeviceOrientation::Portrait;
};

// Built on the first call, so no Input function depends on the order in which static objects are
// initialized.
InputGlobals& Globals() {
    static InputGlobals globals;
    return globals;
}

} // namespace

int Input::touchCount() noexcept {
    return Globals().state.touchCount();
}

Touch Input::GetTouch(int index) {
    return Globals().state.GetTouch(index);
}

bool Input::touchSupported() noexcept {
    return Globals().touchSupported;
}

void Input::SetTouchSupported(bool value) noexcept {
    Globals().touchSupported = value;
}

bool Input::multiTouchEnabled() noexcept {
    return Globals().state.multiTouchEnabled;
}

void Input::SetMultiTouchEnabled(bool value) noexcept {
    Globals().state.multiTouchEnabled = value;
}

bool Input::simulateMouseWithTouches() noexcept {
    return Globals().state.simulateMouseWithTouches;
}

void Input::SetSimulateMouseWithTouches(bool value) noexcept {
    Globals().state.simulateMouseWithTouches = value;
}

bool Input::GetMouseButton(int button) {
    return Globals().state.GetMouseButton(button);
}

bool Input::GetMouseButtonDown(int button) {
    return Globals().state.GetMouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    return Globals().state.GetMouseButtonUp(button);
}

Vector3 Input::mousePosition() noexcept {
    return Globals().state.mousePosition();
}

bool Input::GetKey(KeyCode key) noexcept {
    return Globals().state.GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) noexcept {
    return Globals().state.GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) noexcept {
    return Globals().state.GetKeyUp(key);
}

void Input::ResetInputAxes() noexcept {
    Globals().state.ResetAxes();
}

DeviceOrientation Input::deviceOrientation() noexcept {
    return Globals().deviceOrientation;
}

void Input::SetDeviceOrientation(DeviceOrientation value) noexcept {
    Globals().deviceOrientation = value;
}

// The new source is first polled by the next Update; events already applied stay in the current
// frame.
std::shared_ptr<IInputSource> Input::SetSource(std::shared_ptr<IInputSource> source) {
    return std::exchange(Globals().source, std::move(source));
}

// Clear drops held input only. The source, the touch settings and the device configuration
// survive, so they may be set before this call.
void Input::RegisterHooks(Loop& loop) {
    Globals().state.Clear();
    loop.AddHook(FramePhase::Input, "Input.Update", &Input::Update, kUpdateOrder);
}

void Input::Update() {
    InputGlobals& globals = Globals();
    // Poll appends, so without this the previous frame's events would be applied a second time.
    globals.events.clear();
    // Keep the source alive through its poll, even if it replaces itself.
    const std::shared_ptr<IInputSource> source = globals.source;
    try {
        if (source) {
            source->Poll(globals.events);
        }
    } catch (...) {
        // The frame still starts (last frame's Down and Up must not linger), with what the source gave.
        globals.state.BeginFrame(Time::unscaledTimeAsDouble(), globals.events);
        throw;
    }
    globals.state.BeginFrame(Time::unscaledTimeAsDouble(), globals.events);
}

// Assigning fresh globals also drops this module's reference to the source and puts both touch
// settings back to true.
void Input::Reset() {
    Globals() = InputGlobals{};
}

} // namespace Engine
