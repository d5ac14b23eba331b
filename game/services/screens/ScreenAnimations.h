#pragma once
// ScreenAnimations: drives a screen's (or panel's) show and hide animations through two triggers of its
// animation controller and tells its caller when an animation ends.
//
// - Show(callback): an invalid-operation error while Showing; otherwise state = Showing, the callback becomes the
//   pending one (a pending callback of an unfinished hide is dropped and never runs), the show trigger is set and
//   the controller advanced by zero time, so the clip's first frame applies in this frame. Hide(callback) is the
//   same with Hiding and the hide trigger. Show while hiding and Hide while showing are allowed.
// - The animation events Animator_OnShow_Internal and Animator_OnHide_Internal, at the ends of the show and hide
//   clips, end the animation under way: state = None, the pending callback cleared, then called with this
//   component.
//
// Two rules keep a request's end its own:
// - An end event ends only the request it belongs to: the show's event ends a Show, the hide's event a Hide. A
//   Hide asked for during a Show is therefore ended by the hide clip's event, never by the show clip's event
//   still on its way (which would close the screen before its hide animation had played); an event that belongs
//   to no request under way is ignored.
// - A request whose end event never comes (a template without it, a clip that never plays) ends after a
//   time-out: the length of the clip that the trigger started plus kEndTimeoutMargin, in game time, with a
//   warning in the log naming the object and the animation; it then ends as if its event had come. Without an
//   animation controller the time-out is the margin alone.
//
// GetTriggers(): the names of the controller's trigger parameters in its order; empty without a controller.
//
// Thread: the main thread only; the events and callbacks come from the engine's animation update.

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Gx::Services {

class ScreenAnimations final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(ScreenAnimations)

    enum class State : std::int32_t { None = 0, Showing = 1, Hiding = 2 };

    using Callback = std::function<void(ScreenAnimations&)>;

    // Seconds beyond the clip's length that a request waits for its end event.
    static constexpr float kEndTimeoutMargin = 0.5F;

    void Show(Callback callback);
    void Hide(Callback callback);

    void Animator_OnShow_Internal();
    void Animator_OnHide_Internal();

    std::vector<std::string> GetTriggers() const;

    State GetState() const noexcept { return state; }

    Engine::Ref<Engine::Animator> screenAnimator;
    std::string showTrigger;
    std::string hideTrigger;

protected:
    void Update() override;

private:
    void Begin(State next, const std::string& trigger, Callback callback);
    void End();

    State state = State::None;
    Callback actionCallback;
    // Game time since the request under way began, and when it times out.
    float elapsed = 0.0F;
    float timeout = 0.0F;

    BRINDLE_FIELDS(ScreenAnimations, BRINDLE_FIELD(screenAnimator), BRINDLE_FIELD(showTrigger),
                   BRINDLE_FIELD(hideTrigger))
};
BRINDLE_TYPE(ScreenAnimations, "Gx.Services", "ScreenAnimations", Bases<Engine::Behaviour>);
BRINDLE_NESTED_ENUM(ScreenAnimations::State, ScreenAnimations, "State", None, Showing, Hiding);

} // namespace Gx::Services
