#pragma once
// The tween module: values and scene nodes moved over time by eases, in sequences with intervals and callbacks,
// with loops, delays, shakes and punches, and tweens killed or completed by id or by target.
//
// Main types:
//   Tweens        (this file) the makers of every kind of tween, and the operations by id or target
//   Tween         the handle of one tween; Sequence the handle of a timeline of tweens (Sequence.h)
//   TweenHandle   what both handles share: settings, callbacks, Kill, Complete, Goto (TweenHandle.h)
//   TweenKey      any object as an id or target, with its identity and life (TweenKey.h)
//   Ease, Easing  the standard eases (Easing.h); an AnimationCurve serves as an ease too
//   IPropertyTarget  named float and colour values of components that other rooms make tweenable
//   LoopType, TweenPhase, RotateMode, ShakeOptions (TweenOptions.h)
//
// Time. Tweens move in the frame's tween phases (Loop.h): the normal phase after the routines and before the
// animators, the late phase after LateUpdate (SetPhase). They run on scaled time (time scale 0 stops them, 0.5
// halves their speed) unless SetUnscaledTime. A tween first moves in the frame after the one it was made in:
// nothing changes inside the call that makes it (but From and Goto, which write at once), so settings and
// sequence steps can be added to it until then, and a tween of no length completes at the next update. Start
// values are read when the tween (or the step of a sequence) begins, after its delay, not when it is made.
//
// Ids and targets (TweenKey.h). Kill(x) and IsTweening(x) look at the top-level tweens (not the steps inside a
// sequence) whose id or target is x. A tween whose id or target has been destroyed, or whose animated object
// has, dies quietly; inside a sequence only that step stops. Killing by id with complete completes each match
// (end values, passed callbacks in time order, OnComplete); tweens that those callbacks make and that match as
// well are completed too, up to 16 rounds, after which the rest are killed without completing.
//
// Callbacks (OnComplete, OnUpdate, sequence callbacks) run inside the engine's guard (Guard.h) with the tween's
// target or id as context: an error is logged and the frame goes on. A callback may kill or complete any tween,
// its own included, and make new ones; nothing of a tween runs after it was killed.
//
// Cost. Tweens come from a pool and are reused, and the common motions live inside the pooled tween, so making
// small tweens every frame allocates nothing for the tween itself (a callback's captures may allocate).
//
// Thread: the main thread only; every maker needs a running Loop (Runtime::InvalidOperationError without one).
// A duration below 0 (or not finite) is Runtime::ArgumentOutOfRangeError ("duration"); a null node, material or
// target is Runtime::ArgumentNullError naming the parameter.

#include "engine/core/Transform.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Easing.h"
#include "engine/tween/IPropertyTarget.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenKey.h"
#include "engine/tween/TweenOptions.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class Material;

class Tweens {
public:
    Tweens() = delete;

    // [SECTION] Nodes. The target of each is the transform.

    // To a world position / a local position.
    static Tween Move(Transform* transform, const Vector3& to, float duration);
    static Tween MoveLocal(Transform* transform, const Vector3& to, float duration);
    // By an offset in world space, added to whatever else moves the node in the same frame.
    static Tween MoveAdditive(Transform* transform, const Vector3& offset, float duration);
    // To a world / local rotation given as Euler angles (see RotateMode) or as a rotation (the shorter way).
    static Tween Rotate(Transform* transform, const Vector3& euler, float duration,
                        RotateMode mode = RotateMode::Shortest);
    static Tween Rotate(Transform* transform, const Quaternion& to, float duration);
    static Tween RotateLocal(Transform* transform, const Vector3& euler, float duration,
                             RotateMode mode = RotateMode::Shortest);
    static Tween RotateLocal(Transform* transform, const Quaternion& to, float duration);
    // By Euler angles from the rotation the node has when the tween begins, the whole turn: about its own axes
    // (Space::Self, on the local rotation) or the world axes (Space::World).
    static Tween RotateBy(Transform* transform, const Vector3& euler, float duration, Space space = Space::Self);
    // By Euler angles about the world axes, added to whatever else turns the node in the same frame.
    static Tween RotateAdditive(Transform* transform, const Vector3& euler, float duration);
    // The local scale to a vector, to a uniform size, or its y alone.
    static Tween Scale(Transform* transform, const Vector3& to, float duration);
    static Tween Scale(Transform* transform, float to, float duration);
    static Tween ScaleY(Transform* transform, float to, float duration);
    // The local position / scale pushed towards punch and swinging back (vibrato swings, elasticity 0 .. 1 for
    // how far they swing back past the start), ending where it began.
    static Tween PunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0F);
    static Tween PunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0F);
    // The local position jittering around where it is (vibrato points per second, strength per axis), ending
    // there. The random path comes from Engine::Random.
    static Tween ShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                               const ShakeOptions& options = {});

    // [SECTION] Colours and named values

    // A material's colour parameter (Material::SetColor by name) / its alpha alone. The target is the material.
    static Tween MaterialColor(const std::shared_ptr<Material>& material, std::string property, const Color& to,
                               float duration);
    static Tween MaterialFade(const std::shared_ptr<Material>& material, std::string property, float alpha,
                              float duration);
    // A named float / colour of a component (IPropertyTarget.h); the target is the component. A name the
    // component does not have is Runtime::ArgumentError ("property").
    static Tween Property(IPropertyTarget* target, std::string property, float to, float duration);
    static Tween PropertyColor(IPropertyTarget* target, std::string property, const Color& to, float duration);
    // The "alpha" / "color" property.
    static Tween Fade(IPropertyTarget* target, float alpha, float duration);
    static Tween ColorTo(IPropertyTarget* target, const Color& to, float duration);

    // [SECTION] Values through accessors. No target: set an id or target that dies with what the accessors touch,
    // or kill the tween when that goes.

    static Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    // Whole numbers, rounded to the nearest (halves away from zero).
    static Tween To(std::function<int()> get, std::function<void(int)> set, int to, float duration);
    static Tween To(std::function<Vector3()> get, std::function<void(const Vector3&)> set, const Vector3& to,
                    float duration);
    static Tween To(std::function<Color()> get, std::function<void(const Color&)> set, const Color& to, float duration);
    // A value of its own from one number to another; onValue gets each value.
    static Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue);
    // A 3D value jittering around the value it has when the shake begins (as ShakePosition).
    static Tween Shake(std::function<Vector3()> get, std::function<void(const Vector3&)> set, float duration,
                       const Vector3& strength, int vibrato = 10, const ShakeOptions& options = {});
    // Calls callback after delay seconds (game time, or real time when unscaled); no id.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool unscaledTime = false);

    static Sequence CreateSequence();

    // [SECTION] By id or target

    // Kills the top-level tweens whose id or target is key (completing them first when asked); how many.
    static int Kill(const TweenKey& key, bool complete = false);
    static bool IsTweening(const TweenKey& key);
    // The live top-level tweens of the running loop (0 without one).
    static int ActiveCount();

    // The game-wide default ease of the motions that name none (OutQuad until set). Read it when an ease must
    // be passed on (an event's payload) so that the value is the one in force.
    static Ease defaultEase() noexcept;
    static void SetDefaultEase(Ease ease) noexcept;

private:
    static Tween Handle(Detail::TweenNode& node) noexcept;
};

} // namespace Engine
