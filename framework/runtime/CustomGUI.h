#pragma once
// CustomGUI: the developer overlay switch, a single-instance scene component of development builds. A gesture
// switches the overlay on and off; while it is on, every pass of the engine's immediate-mode GUI
// (FramePhase::Gui) raises the static event OnDebugGUI, in which other code draws its debug controls.
//
// The gesture, checked every frame:
//   - clicksCount clicks (a first touch beginning on a phone or tablet, the left mouse button elsewhere) inside
//     the click area within secondsForClicks seconds of real time. The area is given in fractions of the screen
//     (bounds included); a click outside it is not recorded;
//   - on a phone or tablet exactly four touches on the screen (the input's multi-touch must be on for that);
//   - elsewhere the right mouse button going down.
// A gesture that is held flips the overlay once; a flip forgets the recorded clicks, so an old run of clicks
// never counts again. While the overlay is on and shouldStopTouches is set, the engine's input is reset each
// frame after this component's update, so the game does not react to touches.
//
// In a release build the component disables and destroys itself when it wakes. Nothing in the game makes one
// or subscribes to its event; it acts where a scene holds one. Drawing comes with the GUI window later; this is
// the switch and the event.
//
// Thread: the main thread; OnDebugGUI may be subscribed to from any thread.

#include "engine/core/Loop.h"
#include "engine/core/math/Vector2.h"
#include "framework/runtime/SingletonComponent.h"
#include "runtime/ConcurrentEvent.h"
#include "runtime/TypeInfo.h"

#include <optional>
#include <vector>

class CustomGUI final : public SingletonComponent<CustomGUI> {
public:
    BRINDLE_OBJECT(CustomGUI)

    // Raised in each GUI pass while the overlay is on.
    static Runtime::ConcurrentEvent<>& OnDebugGUI();

    // Whether the overlay is on; the state is shared by every scene while the process runs.
    static bool needShowDebugGui() noexcept;
    // Whether a switch gesture is being held.
    static bool needShowDebugSwitch() noexcept;
    // Whether the platform is a phone or tablet (Android or iOS), decided at the first use.
    static bool isDevicePlatform();
    // Forgets the overlay state, the platform decision and the event's subscribers (tests).
    static void ResetStaticState();

    bool shouldStopTouches = false;
    int clicksCount = 5;
    float secondsForClicks = 2.0F;
    // The click area: the top-left corner of the screen unless the scene says otherwise.
    Engine::Vector2 clicksRectMinRelativePosition{0.0F, 0.85F};
    Engine::Vector2 clicksRectMaxRelativePosition{0.15F, 1.0F};

    // The times (real seconds since start-up) of the latest clicks, a ring of clicksCount slots.
    const std::vector<float>& clickTimes() const noexcept { return clickTimes_; }
    int clickTimesIndex() const noexcept { return clickTimesIndex_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void ResetClickTimes();
    // The position of this frame's click, if there was one.
    static std::optional<Engine::Vector2> ClickPosition();
    bool InClickArea(Engine::Vector2 position) const;
    bool IsSwitchGesture(float now) const;

    std::vector<float> clickTimes_;
    int clickTimesIndex_ = 0;
    std::optional<Engine::HookId> guiHook_;
};
BRINDLE_TYPE(CustomGUI, "", "CustomGUI");
