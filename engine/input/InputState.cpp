/*
 * Builds one frame's input from raw events. BeginFrame runs the steps in a fixed order: StartFrame
 * ages the previous frame, Apply feeds each event to the fingers, buttons and keys, ThinHeldBack
 * trims what must wait, and FinishFrame copies the visible fingers into the list the getters read.
 * Events that would give a finger a second phase in one frame go to heldBack_ and are replayed
 * first in the next frame. The touch that simulates the mouse shares button 0 with the real mouse
 * through a bit mask of holders.
 */
#include "engine/input/InputState.h"

#include "engine/core/Screen.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <type_traits>

namespace Engine {
namespace {

bool IsTerminal(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

// Depends on the template argument, so the static_assert in Apply fires only if an event type
// reaches the final branch.
template <class> [[maybe_unused]] inline constexpr bool kAlwaysFalse = false;

} // namespace

// Only the first holder causes a Down. If the mouse holds button 0 (holders 1) and the simulating
// touch joins, holders becomes 3 and no second Down is reported; key auto-repeat is absorbed the
// same way.
void InputState::Press(Button& button, std::uint8_t holder) {
    if (button.holders == 0) {
        button.down = true;
    }
    button.holders |= holder;
}

// A release by someone who does not hold the button changes nothing, so it reports no Up. With
// holders 3, the touch letting go leaves 1 without an Up; the mouse letting go then leaves 0 and
// sets it.
void InputState::Release(Button& button, std::uint8_t holder) {
    if ((button.holders & holder) == 0) {
        return;
    }
    button.holders &= static_cast<std::uint8_t>(~holder);
    if (button.holders == 0) {
        button.up = true;
    }
}

const InputState::Button* InputState::MouseButton(int button) const {
    if (button < 0 || button >= kMouseButtonCount) {
        throw Runtime::ArgumentOutOfRangeError("button", "Mouse buttons are 0 (left), 1 (right) and 2 (middle).");
    }
    return &mouseButtons_.at(static_cast<std::size_t>(button));
}

// Null stands for None and for values outside the key table. The getters turn it into false, and
// Apply skips such events.
const InputState::Button* InputState::Key(KeyCode key) const noexcept {
    const int index = static_cast<int>(key);
    if (key == KeyCode::None || index < 0 || index >= kKeyCodeCount) {
        return nullptr;
    }
    return &keys_[static_cast<std::size_t>(index)];
}

// Leaves multiTouchEnabled and simulateMouseWithTouches as they are, since they are settings and
// not held input.
void InputState::Clear() {
    reset_ = false;
    fingers_.clear();
    touches_.clear();
    heldBack_.clear();
    simulatingFinger_.reset();
    lastTap_.reset();
    mouseButtons_ = {};
    keys_ = {};
    mousePosition_ = Vector3::zero;
}

// The pointer is good only until fingers_ gains or loses an element.
InputState::Finger* InputState::FindFinger(int fingerId) {
    const auto found = std::find_if(fingers_.begin(), fingers_.end(),
                                    [fingerId](const Finger& f) { return f.touch.fingerId == fingerId; });
    return found != fingers_.end() ? &*found : nullptr;
}

// The finger must be an element of fingers_ itself, not a copy, because the index comes from its
// address.
std::size_t InputState::IndexOf(const Finger& finger) const {
    return static_cast<std::size_t>(&finger - fingers_.data());
}

void InputState::ReleaseSimulatedMouse() {
    simulatingFinger_.reset();
    Release(mouseButtons_[0], kHeldByTouch);
}

// The order matters: ended fingers must be erased before the phases are reset, or they would turn
// Stationary and stay on screen.
void InputState::StartFrame() {
    reset_ = false;
    for (Button& button : mouseButtons_) {
        button.down = button.up = false;
    }
    for (Button& key : keys_) {
        key.down = key.up = false;
    }
    // Fingers shown as ended in the previous frame are gone now.
    std::erase_if(fingers_, [](const Finger& f) { return f.reported && IsTerminal(f.touch.phase); });
    for (Finger& finger : fingers_) {
        // Movement in the new frame is measured from here, however many move events arrive.
        finger.frameStart = finger.touch.position;
        finger.touch.phase = TouchPhase::Stationary;
        finger.touch.deltaPosition = Vector2::zero;
    }
    // The setting was switched off during a touch. Releasing here, after the flags were cleared,
    // lets this frame report the Up.
    if (!simulateMouseWithTouches && simulatingFinger_) {
        ReleaseSimulatedMouse();
    }
    if (!multiTouchEnabled) {
        // Switched off while several fingers were shown: the first keeps going, the others end as canceled
        // (so no code is left waiting for their release) and are ignored until they lift.
        bool first = true;
        // fingers_ is in press order, so the first reported finger is the oldest. The canceled
        // ones are still shown in this frame and erased by the next StartFrame; their later moves
        // and releases then find no finger and do nothing.
        for (Finger& finger : fingers_) {
            if (!finger.reported) {
                continue;
            }
            if (first) {
                first = false;
                continue;
            }
            finger.touch.phase = TouchPhase::Canceled;
            if (simulatingFinger_ == finger.touch.fingerId) {
                ReleaseSimulatedMouse();
            }
        }
    }
}

void InputState::BeginFrame(double now, const std::vector<InputEvent>& events) {
    // Set before anything is applied, because FingerDown, FingerEnd and FinishFrame all take their
    // times from now_.
    now_ = now;
    StartFrame();
    std::vector<InputEvent> pending;
    // Emptying heldBack_ first lets Apply refill it for the next frame while this loop walks the
    // old events, which are older than the new ones and so go first.
    pending.swap(heldBack_);
    pending.insert(pending.end(), events.begin(), events.end());
    std::vector<int> blocked;
    for (const InputEvent& event : pending) {
        Apply(event, blocked);
    }
    ThinHeldBack();
    FinishFrame();
}

// Example for one finger: Up, Down, Up, Down, Up is held back. The first Up stays, the last press
// is the fourth event, so the result is Up, Down, Up and the middle tap is gone.
void InputState::ThinHeldBack() {
    // Of two events, the first is kept, and the second is either another finger's first, a last
    // press or follows the only press considered.
    if (heldBack_.size() < 3) {
        return; // nothing that could be dropped
    }
    // Only touch events are held back, and a finger's first one is the press or release that had to wait.
    // Keeping that event and everything from the finger's last press on leaves the finger where the source
    // has it, ending and starting its touches in the right order.
    const auto fingerOf = [](const InputEvent& event) {
        return std::visit(
            [](const auto& e) -> int {
                if constexpr (requires { e.fingerId; }) {
                    return e.fingerId;
                } else {
                    return -1;
                }
            },
            event);
    };
    std::vector<bool> keep(heldBack_.size(), false);
    std::vector<int> seen;
    for (std::size_t i = 0; i < heldBack_.size(); ++i) {
        const int finger = fingerOf(heldBack_[i]);
        if (std::find(seen.begin(), seen.end(), finger) != seen.end()) {
            continue;
        }
        seen.push_back(finger);
        keep[i] = true;
        // Without a later press this stays at the finger's first event, so all its events are
        // kept.
        std::size_t lastPress = i;
        for (std::size_t j = i + 1; j < heldBack_.size(); ++j) {
            if (fingerOf(heldBack_[j]) == finger && std::holds_alternative<TouchDownEvent>(heldBack_[j])) {
                lastPress = j;
            }
        }
        for (std::size_t j = lastPress; j < heldBack_.size(); ++j) {
            keep[j] = keep[j] || fingerOf(heldBack_[j]) == finger;
        }
    }
    std::vector<InputEvent> kept;
    for (std::size_t i = 0; i < heldBack_.size(); ++i) {
        if (keep[i]) {
            kept.push_back(heldBack_[i]);
        }
    }
    heldBack_.swap(kept);
}

// A tap inside one frame shows the path: Down makes the finger Began, FingerEnd refuses the Up,
// and it is held back. Next frame StartFrame turns the finger Stationary and the replayed Up makes
// it Ended.
void InputState::Apply(const InputEvent& event, std::vector<int>& blocked) {
    // A finger shows one phase per frame. An event that would need a second one (a release in the frame the
    // finger came down, a new press of a finger shown as ended) waits for the next frame, and so does every
    // later event of that finger, so that they stay in order.
    const auto holdBack = [this, &event, &blocked](int fingerId) {
        heldBack_.push_back(event);
        if (std::find(blocked.begin(), blocked.end(), fingerId) == blocked.end()) {
            blocked.push_back(fingerId);
        }
    };
    const auto isBlocked = [&blocked](int fingerId) {
        return std::find(blocked.begin(), blocked.end(), fingerId) != blocked.end();
    };
    std::visit(
        [&](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, TouchDownEvent>) {
                // The blocked check comes first, so a press never overtakes an earlier event of
                // the same finger that is still waiting.
                if (isBlocked(e.fingerId) || !FingerDown(e)) {
                    holdBack(e.fingerId);
                }
            } else if constexpr (std::is_same_v<E, TouchMoveEvent>) {
                if (isBlocked(e.fingerId)) {
                    holdBack(e.fingerId);
                } else if (Finger* finger = FindFinger(e.fingerId); finger != nullptr) {
                    FingerMove(*finger, e.position);
                }
            } else if constexpr (std::is_same_v<E, TouchUpEvent> || std::is_same_v<E, TouchCancelEvent>) {
                constexpr bool lifted = std::is_same_v<E, TouchUpEvent>;
                if (isBlocked(e.fingerId)) {
                    holdBack(e.fingerId);
                } else if (Finger* finger = FindFinger(e.fingerId); finger != nullptr) {
                    // A cancel event carries no position, so the finger then ends where it was
                    // last seen.
                    std::optional<Vector2> position;
                    if constexpr (lifted) {
                        position = e.position;
                    }
                    if (!FingerEnd(IndexOf(*finger), lifted ? TouchPhase::Ended : TouchPhase::Canceled, position)) {
                        holdBack(e.fingerId);
                    }
                }
            } else if constexpr (std::is_same_v<E, MouseMoveEvent>) {
                mousePosition_ = Vector3(e.position.x, e.position.y, 0.0F);
            } else if constexpr (std::is_same_v<E, MouseButtonDownEvent>) {
                // Out-of-range buttons from a source are skipped here, while the getters throw for
                // them.
                if (e.button >= 0 && e.button < kMouseButtonCount) {
                    Press(mouseButtons_.at(static_cast<std::size_t>(e.button)), kHeldByDevice);
                }
            } else if constexpr (std::is_same_v<E, MouseButtonUpEvent>) {
                if (e.button >= 0 && e.button < kMouseButtonCount) {
                    Release(mouseButtons_.at(static_cast<std::size_t>(e.button)), kHeldByDevice);
                }
            } else if constexpr (std::is_same_v<E, KeyDownEvent>) {
                if (Key(e.key) != nullptr) {
                    Press(keys_.at(static_cast<std::size_t>(e.key)), kHeldByDevice);
                }
            } else if constexpr (std::is_same_v<E, KeyUpEvent>) {
                if (Key(e.key) != nullptr) {
                    Release(keys_.at(static_cast<std::size_t>(e.key)), kHeldByDevice);
                }
            } else {
                static_assert(kAlwaysFalse<E>, "every input event needs a rule");
            }
        },
        event);
}

// True means the event is used up, even if the finger is recorded as not reported. Such a finger
// stays in fingers_ so that its later events are recognized and it is never shown partway through
// its touch.
bool InputState::FingerDown(const TouchDownEvent& event) {
    if (Finger* known = FindFinger(event.fingerId); known != nullptr) {
        if (known->reported && IsTerminal(known->touch.phase)) {
            return false; // the same finger again: it begins in the next frame
        }
        FingerMove(*known, event.position); // a repeated press of a finger that is down is a move
        return true;
    }
    bool reported = true;
    if (!multiTouchEnabled) {
        for (const Finger& other : fingers_) {
            if (!other.reported) {
                continue;
            }
            if (!IsTerminal(other.touch.phase)) {
                reported = false; // another finger is the one shown: this one is ignored until it lifts
                break;
            }
            // The shown finger lifted in this frame; showing this one now would make two. It begins next frame.
            return false;
        }
    }
    Finger finger;
    finger.touch.fingerId = event.fingerId;
    finger.touch.phase = TouchPhase::Began;
    finger.touch.position = event.position;
    finger.reported = reported;
    finger.frameStart = finger.beganAt = event.position;
    finger.beganTime = finger.lastChange = now_;
    // Example: a tap with count 1 ended at 10.0 s. At 160 dpi the limit is 40 pixels, so a press
    // at 10.2 s and 30 pixels away gets count 2; one at 10.4 s keeps the default.
    if (reported && lastTap_ && now_ - lastTap_->endTime <= kMultiTapSeconds &&
        Vector2::Distance(event.position, lastTap_->position) <= Screen::dpi() * kMultiTapInches) {
        finger.touch.tapCount = lastTap_->count + 1;
    }
    fingers_.push_back(finger);
    // Only a finger that finds the role free takes it, so a second finger does not move the
    // pointer while the first is down.
    if (reported && simulateMouseWithTouches && !simulatingFinger_) {
        simulatingFinger_ = event.fingerId;
        mousePosition_ = Vector3(event.position.x, event.position.y, 0.0F);
        Press(mouseButtons_[0], kHeldByTouch);
    }
    return true;
}

void InputState::FingerMove(Finger& finger, Vector2 position) {
    if (!finger.reported) {
        finger.touch.position = position;
        return;
    }
    if (IsTerminal(finger.touch.phase)) {
        return; // a move after the release: nothing to show
    }
    finger.touch.position = position;
    if (finger.touch.phase == TouchPhase::Began) {
        finger.frameStart = position; // the Began frame shows no movement; the next one measures from here
    } else {
        // Measured from the start of the frame, not from the previous event: from (10,0), moves to
        // (14,0) and (20,0) give a delta of (10,0). Coming back to exactly (10,0) makes the finger
        // Stationary again.
        finger.touch.deltaPosition = position - finger.frameStart;
        finger.touch.phase = ExactlyEqual(position, finger.frameStart) ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    if (simulatingFinger_ == finger.touch.fingerId) {
        mousePosition_ = Vector3(position.x, position.y, 0.0F);
    }
}

bool InputState::FingerEnd(std::size_t index, TouchPhase phase, std::optional<Vector2> position) {
    Finger& finger = fingers_.at(index);
    if (!finger.reported) {
        // The game never saw this finger, so it needs no Ended frame. The erase invalidates the
        // reference above, hence the immediate return.
        fingers_.erase(fingers_.begin() + static_cast<std::ptrdiff_t>(index));
        return true;
    }
    if (finger.touch.phase == TouchPhase::Began || IsTerminal(finger.touch.phase)) {
        return false; // shown as Began (or already ended) in this frame: it ends in the next one
    }
    if (position) {
        finger.touch.position = *position;
        finger.touch.deltaPosition = *position - finger.frameStart;
    }
    finger.touch.phase = phase;
    // A tap is short and stays near its start: 0.2 s and 10 pixels at 160 dpi counts. A cancel, a
    // long hold or a drag breaks the chain, so the next press starts counting afresh.
    const bool wasTap = phase == TouchPhase::Ended && now_ - finger.beganTime <= kMultiTapSeconds &&
                        Vector2::Distance(finger.touch.position, finger.beganAt) <= Screen::dpi() * kMultiTapInches;
    if (wasTap) {
        lastTap_ = Tap{now_, finger.beganAt, finger.touch.tapCount};
    } else {
        lastTap_.reset();
    }
    if (simulatingFinger_ == finger.touch.fingerId) {
        mousePosition_ = Vector3(finger.touch.position.x, finger.touch.position.y, 0.0F);
        ReleaseSimulatedMouse();
    }
    return true;
}

void InputState::FinishFrame() {
    touches_.clear();
    for (Finger& finger : fingers_) {
        if (!finger.reported) {
            continue;
        }
        // deltaTime runs since the last change, not the last frame. Began at 1.00, Stationary at
        // 1.02 gives 0.02; Moved at 1.04 gives 0.04 and restarts the measure.
        if (finger.touch.phase != TouchPhase::Began) {
            finger.touch.deltaTime = static_cast<float>(now_ - finger.lastChange);
            if (finger.touch.phase != TouchPhase::Stationary) {
                finger.lastChange = now_;
            }
        }
        touches_.push_back(finger.touch);
    }
}

// After ResetAxes the count is 0, so GetTouch throws for every index until the next frame.
int InputState::touchCount() const noexcept {
    return reset_ ? 0 : static_cast<int>(touches_.size());
}

// The reference lasts until the next BeginFrame or Clear rebuilds the list.
const Touch& InputState::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        throw Runtime::ArgumentOutOfRangeError("index", "The touch index must be at least 0 and below touchCount.");
    }
    return touches_[static_cast<std::size_t>(index)];
}

bool InputState::GetMouseButton(int button) const {
    // Looked up before reset_ is tested, so a bad button number throws even after ResetAxes.
    const Button* state = MouseButton(button);
    return !reset_ && state->holders != 0;
}

bool InputState::GetMouseButtonDown(int button) const {
    const Button* state = MouseButton(button);
    return !reset_ && state->down;
}

bool InputState::GetMouseButtonUp(int button) const {
    const Button* state = MouseButton(button);
    return !reset_ && state->up;
}

bool InputState::GetKey(KeyCode key) const noexcept {
    const Button* state = Key(key);
    return !reset_ && state != nullptr && state->holders != 0;
}

bool InputState::GetKeyDown(KeyCode key) const noexcept {
    const Button* state = Key(key);
    return !reset_ && state != nullptr && state->down;
}

bool InputState::GetKeyUp(KeyCode key) const noexcept {
    const Button* state = Key(key);
    return !reset_ && state != nullptr && state->up;
}

} // namespace Engine
