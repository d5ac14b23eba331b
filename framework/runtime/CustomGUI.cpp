/*
 * Turns clicks, touches and the right mouse button into an on/off switch for a debug overlay. Each
 * update records a click in a ring of times, tests for the gesture and flips a flag; a hook in the
 * GUI phase reads that flag and raises the event. The flags, the event and the platform decision
 * live in one process-wide state, while the ring and the hook id belong to the component.
 */
#include "framework/runtime/CustomGUI.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <limits>

namespace {

struct OverlayState {
    Runtime::ConcurrentEvent<> onDebugGui;
    bool needShowDebugGui = false;
    bool needShowDebugSwitch = false;
    // Empty means not decided yet, which a plain bool could not tell apart from a desktop answer
    // of false.
    std::optional<bool> isDevicePlatform;
};

OverlayState& State() {
    static OverlayState state;
    return state;
}

// The lowest float: a slot that holds it is older than any window.
constexpr float kEmptySlot = std::numeric_limits<float>::lowest();

} // namespace

Runtime::ConcurrentEvent<>& CustomGUI::OnDebugGUI() {
    return State().onDebugGui;
}

bool CustomGUI::needShowDebugGui() noexcept {
    return State().needShowDebugGui;
}

bool CustomGUI::needShowDebugSwitch() noexcept {
    return State().needShowDebugSwitch;
}

bool CustomGUI::isDevicePlatform() {
    OverlayState& state = State();
    if (!state.isDevicePlatform.has_value()) {
        const Engine::RuntimePlatform platform = Engine::Application::platform();
        state.isDevicePlatform =
            platform == Engine::RuntimePlatform::Android || platform == Engine::RuntimePlatform::IPhonePlayer;
    }
    return *state.isDevicePlatform;
}

void CustomGUI::ResetStaticState() {
    OverlayState& state = State();
    state.onDebugGui.Clear();
    state.needShowDebugGui = false;
    state.needShowDebugSwitch = false;
    state.isDevicePlatform.reset();
}

void CustomGUI::Awake() {
    SingletonComponent::Awake();
    if (Engine::Debug::isDebugBuild()) {
        ResetClickTimes();
    } else {
        SetEnabled(false);
        Engine::Object::Destroy(this);
    }
}

void CustomGUI::OnEnable() {
    if (Engine::Loop* loop = Engine::Loop::Current()) {
        // The lambda captures nothing and reads only the shared state, so it holds no pointer to
        // this component.
        guiHook_ = loop->AddHook(Engine::FramePhase::Gui, "CustomGUI", [] {
            if (State().needShowDebugGui) {
                State().onDebugGui.Invoke();
            }
        });
    }
}

void CustomGUI::OnDisable() {
    if (guiHook_.has_value()) {
        if (Engine::Loop* loop = Engine::Loop::Current()) {
            loop->RemoveHook(*guiHook_);
        }
        // The id is dropped even when no loop is left to remove it from, so a later enable starts
        // without a stale one.
        guiHook_.reset();
    }
}

void CustomGUI::Update() {
    // The scene may have changed the count since the ring was made.
    if (clickTimes_.size() != static_cast<std::size_t>(std::max(clicksCount, 0))) {
        ResetClickTimes();
    }
    const float now = Engine::Time::realtimeSinceStartup();
    if (const std::optional<Engine::Vector2> click = ClickPosition(); click && InClickArea(*click)) {
        if (!clickTimes_.empty()) {
            // Writes over the oldest time and steps on, wrapping at the end: with five slots,
            // index 4 is followed by 0. The emptiness check above also keeps the modulo from
            // dividing by zero.
            clickTimes_[static_cast<std::size_t>(clickTimesIndex_)] = now;
            clickTimesIndex_ = (clickTimesIndex_ + 1) % static_cast<int>(clickTimes_.size());
        }
    }

    OverlayState& state = State();
    if (IsSwitchGesture(now)) {
        // needShowDebugSwitch is the latch: four resting touches flip the overlay on the first
        // frame and find the latch set on the next ones. The first frame without a gesture clears
        // it.
        if (!state.needShowDebugSwitch) {
            state.needShowDebugSwitch = true;
            state.needShowDebugGui = !state.needShowDebugGui;
            ResetClickTimes();
        }
    } else {
        state.needShowDebugSwitch = false;
    }

    if (state.needShowDebugGui && shouldStopTouches) {
        Engine::Input::ResetInputAxes();
    }
}

void CustomGUI::ResetClickTimes() {
    // A negative clicksCount is treated as zero, which gives an empty ring and turns the click
    // gesture off.
    clickTimes_.assign(static_cast<std::size_t>(std::max(clicksCount, 0)), kEmptySlot);
    clickTimesIndex_ = 0;
}

std::optional<Engine::Vector2> CustomGUI::ClickPosition() {
    if (isDevicePlatform()) {
        if (Engine::Input::touchCount() > 0) {
            const Engine::Touch first = Engine::Input::GetTouch(0);
            // Only the frame in which the first touch begins counts, so a resting finger adds one
            // click and further fingers add none.
            if (first.phase == Engine::TouchPhase::Began) {
                return first.position;
            }
        }
    } else if (Engine::Input::GetMouseButtonDown(0)) {
        return Engine::Vector2(Engine::Input::mousePosition());
    }
    return std::nullopt;
}

bool CustomGUI::InClickArea(Engine::Vector2 position) const {
    const auto width = static_cast<float>(Engine::Screen::width());
    const auto height = static_cast<float>(Engine::Screen::height());
    // Positions are in pixels with y growing upwards. On a 1000 by 2000 screen the default area
    // spans x from 0 to 150 and y from 1700 to 2000.
    return position.x >= clicksRectMinRelativePosition.x * width &&
           position.x <= clicksRectMaxRelativePosition.x * width &&
           position.y >= clicksRectMinRelativePosition.y * height &&
           position.y <= clicksRectMaxRelativePosition.y * height;
}

// The click gesture needs every slot to be recent: at 10.0 with a two-second window, each time
// must be 8.0 or later, so one unused slot or a click at 7.9 rejects it.
bool CustomGUI::IsSwitchGesture(float now) const {
    if (isDevicePlatform() ? Engine::Input::touchCount() == 4 : Engine::Input::GetMouseButtonDown(1)) {
        return true;
    }
    // An empty ring (a count of zero) is no gesture: it would otherwise count as clicked all the time.
    return !clickTimes_.empty() && std::all_of(clickTimes_.begin(), clickTimes_.end(),
                                               [&](float time) { return now - secondsForClicks <= time; });
}
