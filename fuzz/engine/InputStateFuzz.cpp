// Feeds arbitrary event streams, frame by frame, to the input state. Nothing may crash, and every frame must
// keep the promises game code relies on: each shown finger once per frame; a finger first shown as Began and
// gone the frame after it ended; at most one touch with multi-touch off; a button or key that changes between
// frames reports the Down or Up that explains it.

#include "engine/input/InputState.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool IsTerminal(Engine::TouchPhase phase) {
    return phase == Engine::TouchPhase::Ended || phase == Engine::TouchPhase::Canceled;
}

struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    bool More() const { return at < size; }
    std::uint8_t Next() { return at < size ? data[at++] : 0; }
    Engine::Vector2 Position() { return {static_cast<float>(Next()) * 8.0F, static_cast<float>(Next()) * 8.0F}; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Engine;
    Reader in{data, size};
    InputState state;
    std::map<int, TouchPhase> shown; // finger -> phase in the previous frame
    bool held[4] = {};               // mouse buttons 0..2, key Space
    double now = 0.0;
    while (in.More()) {
        std::vector<InputEvent> events;
        bool multiTouch = state.multiTouchEnabled;
        while (in.More()) {
            const std::uint8_t op = in.Next();
            const int finger = in.Next() % 6;
            if (op % 11 == 0) {
                break; // end of the frame
            }
            switch (op % 11) {
            case 1:
                events.emplace_back(TouchDownEvent{finger, in.Position()});
                break;
            case 2:
                events.emplace_back(TouchMoveEvent{finger, in.Position()});
                break;
            case 3:
                events.emplace_back(TouchUpEvent{finger, in.Position()});
                break;
            case 4:
                events.emplace_back(TouchCancelEvent{finger});
                break;
            case 5:
                events.emplace_back(MouseButtonDownEvent{finger - 1});
                break;
            case 6:
                events.emplace_back(MouseButtonUpEvent{finger - 1});
                break;
            case 7:
                events.emplace_back(finger % 2 == 0 ? InputEvent(KeyDownEvent{KeyCode::Space})
                                                    : InputEvent(KeyUpEvent{KeyCode::Space}));
                break;
            case 8:
                events.emplace_back(MouseMoveEvent{in.Position()});
                break;
            case 9:
                multiTouch = !multiTouch;
                break;
            default:
                state.simulateMouseWithTouches = !state.simulateMouseWithTouches;
                break;
            }
        }
        // A switch of multi-touch counts from the frame it takes effect in.
        const bool wasMultiTouch = state.multiTouchEnabled;
        state.multiTouchEnabled = multiTouch;
        now += 1.0 / 60.0;
        state.BeginFrame(now, events);

        std::map<int, TouchPhase> current;
        for (int i = 0; i < state.touchCount(); ++i) {
            const Touch& touch = state.GetTouch(i);
            Check(current.emplace(touch.fingerId, touch.phase).second);
            const auto before = shown.find(touch.fingerId);
            if (before == shown.end() || IsTerminal(before->second)) {
                Check(touch.phase == TouchPhase::Began);
            } else {
                Check(touch.phase != TouchPhase::Began);
            }
            Check(touch.deltaTime >= 0.0F && touch.tapCount >= 1);
        }
        for (const auto& [finger, phase] : shown) {
            // A finger shown last frame and not ended then is still shown now (ended, at the latest).
            if (!IsTerminal(phase)) {
                Check(current.count(finger) == 1);
            }
        }
        if (!multiTouch && !wasMultiTouch) {
            Check(state.touchCount() <= 1);
        }
        shown = current;

        for (int button = 0; button < 4; ++button) {
            const bool down = button < 3 ? state.GetMouseButtonDown(button) : state.GetKeyDown(KeyCode::Space);
            const bool isHeld = button < 3 ? state.GetMouseButton(button) : state.GetKey(KeyCode::Space);
            const bool up = button < 3 ? state.GetMouseButtonUp(button) : state.GetKeyUp(KeyCode::Space);
            if (isHeld != held[button]) {
                Check(isHeld ? down : up);
            }
            held[button] = isHeld;
        }
    }
    return 0;
}
