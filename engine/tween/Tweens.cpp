/*
 * Makes tweens by joining a pooled node with a motion that moves one value, and returns handles
 * that carry the node and its generation. Single tweens are built in Make, which refuses a bad
 * duration before it takes a node from the manager; Value and MaterialTween are shorter ways into
 * it, and a sequence goes straight to the manager. Makers reach the manager through Current, while
 * the operations by key use TryCurrent and answer 0 or false when there is none. The default ease
 * is the one state kept here.
 */
#include "engine/tween/Tweens.h"

#include "engine/assets/Material.h"
#include "engine/core/Ref.h"
#include "engine/tween/detail/AdditiveMoveMotion.h"
#include "engine/tween/detail/AdditiveRotateMotion.h"
#include "engine/tween/detail/EmptyMotion.h"
#include "engine/tween/detail/MaterialColorMotion.h"
#include "engine/tween/detail/PropertyMotion.h"
#include "engine/tween/detail/PunchMotion.h"
#include "engine/tween/detail/RotateByMotion.h"
#include "engine/tween/detail/ShakeMotion.h"
#include "engine/tween/detail/TweenManager.h"
#include "engine/tween/detail/ValueMotion.h"
#include "runtime/Errors.h"

#include <cmath>
#include <utility>

namespace Engine {
namespace {

using Detail::TweenManager;
using Detail::TweenNode;

// The static inside the function is set up on first use, so code that runs during the start-up of
// other statics already finds OutQuad. Returning a reference lets SetDefaultEase write to the same
// variable.
Ease& DefaultEase() noexcept {
    static Ease ease = Ease::OutQuad;
    return ease;
}

// A new top-level tween of that motion; the target is what the motion animates.
template <class M, class... Args> TweenNode& Make(float duration, Ease ease, TweenKey target, Args&&... args) {
    // The negated comparison also refuses NaN, for which every ordering test is false; a plain
    // duration < 0 would let it through. Infinity passes the comparison and needs its own test. A
    // duration of 0 is accepted.
    if (!(duration >= 0.0F) || std::isinf(duration)) {
        throw Runtime::ArgumentOutOfRangeError("duration", "A duration must be a finite time of 0 or more.");
    }
    // Taken only after the check, so a refused duration leaves no half-filled node in the manager.
    TweenNode& node = TweenManager::Current().Create(false);
    node.duration = duration;
    node.ease = ease;
    node.target = std::move(target);
    node.motion.Emplace<M>(std::forward<Args>(args)...);
    return node;
}

// Returns its argument so that it can stand inside an initialiser or an argument list. There a
// null throws before Make is entered, and so before a node is taken.
Transform* Require(Transform* transform) {
    if (transform == nullptr) {
        throw Runtime::ArgumentNullError("transform");
    }
    return transform;
}

// Callers must name T, because it cannot be deduced from a lambda passed for a std::function
// parameter.
template <class T>
Detail::TweenNode& Value(Transform* transform, std::function<T()> get, std::function<void(const T&)> set, const T& to,
                         float duration) {
    // The transform's key is passed twice: the first becomes the node's target, which SetTarget
    // may replace, and the second goes to the motion as the object it animates.
    return Make<Detail::ValueMotion<T>>(duration, DefaultEase(), TweenKey(transform), TweenKey(transform),
                                        std::move(get), std::move(set), to);
}

TweenNode& MaterialTween(const std::shared_ptr<Material>& material, std::string property, const Color& to,
                         bool alphaOnly, float duration) {
    if (!material) {
        throw Runtime::ArgumentNullError("material");
    }
    // The key is built from the shared pointer and not from material.get(), so its life follows
    // the pointer's owners and not the engine's weak handle.
    return Make<Detail::MaterialColorMotion>(duration, DefaultEase(), TweenKey(material), material, std::move(property),
                                             to, alphaOnly);
}

} // namespace

// The generation is stored beside the address because nodes are reused: when the node later serves
// another tween the address is the same, and only the number tells the old handle apart.
Tween Tweens::Handle(Detail::TweenNode& node) noexcept {
    return {&node, node.generation};
}

Tween Tweens::Move(Transform* transform, const Vector3& to, float duration) {
    // The accessors run in later frames, when the transform may be gone, so they capture this weak
    // handle and not the raw pointer.
    const Ref<Transform> node(Require(transform));
    return Handle(Value<Vector3>(
        transform, [node] { return node->position(); }, [node](const Vector3& v) { node->SetPosition(v); }, to,
        duration));
}

// Works relative to the parent, so a parent that moves meanwhile carries the node along. Move
// writes world positions and holds the node to its own path whatever the parent does.
Tween Tweens::MoveLocal(Transform* transform, const Vector3& to, float duration) {
    const Ref<Transform> node(Require(transform));
    return Handle(Value<Vector3>(
        transform, [node] { return node->localPosition(); }, [node](const Vector3& v) { node->SetLocalPosition(v); },
        to, duration));
}

// The motion receives the offset itself and no setter for an absolute position, which is what
// allows several such tweens to share a node.
Tween Tweens::MoveAdditive(Transform* transform, const Vector3& offset, float duration) {
    return Handle(
        Make<Detail::AdditiveMoveMotion>(duration, DefaultEase(), TweenKey(Require(transform)), transform, offset));
}

Tween Tweens::Rotate(Transform* transform, const Vector3& euler, float duration, RotateMode mode) {
    const Ref<Transform> node(Require(transform));
    // FullTurn blends the three angles as plain numbers. From a y of 350 to a y of 10 it turns
    // back through 340 degrees, where the shortest way is 20 degrees forwards.
    if (mode == RotateMode::FullTurn) {
        return Handle(Value<Vector3>(
            transform, [node] { return node->eulerAngles(); }, [node](const Vector3& v) { node->SetEulerAngles(v); },
            euler, duration));
    }
    // A quaternion keeps no whole turns: (0, 360, 0) becomes the same rotation as (0, 0, 0), so a
    // node without rotation would not visibly turn on this path.
    return Rotate(transform, Quaternion::Euler(euler), duration);
}

Tween Tweens::Rotate(Transform* transform, const Quaternion& to, float duration) {
    const Ref<Transform> node(Require(transform));
    return Handle(Value<Quaternion>(
        transform, [node] { return node->rotation(); }, [node](const Quaternion& q) { node->SetRotation(q); }, to,
        duration));
}

Tween Tweens::RotateLocal(Transform* transform, const Vector3& euler, float duration, RotateMode mode) {
    const Ref<Transform> node(Require(transform));
    // The same choice as in Rotate, on angles relative to the parent. From a local y of 90 to 450,
    // FullTurn makes one whole turn and Shortest stays where it is.
    if (mode == RotateMode::FullTurn) {
        return Handle(Value<Vector3>(
            transform, [node] { return node->localEulerAngles(); },
            [node](const Vector3& v) { node->SetLocalEulerAngles(v); }, euler, duration));
    }
    return RotateLocal(transform, Quaternion::Euler(euler), duration);
}

Tween Tweens::RotateLocal(Transform* transform, const Quaternion& to, float duration) {
    const Ref<Transform> node(Require(transform));
    return Handle(Value<Quaternion>(
        transform, [node] { return node->localRotation(); }, [node](const Quaternion& q) { node->SetLocalRotation(q); },
        to, duration));
}

Tween Tweens::RotateBy(Transform* transform, const Vector3& euler, float duration, Space space) {
    // The turn is passed on as angles, since a quaternion could not tell 360 degrees from none.
    return Handle(
        Make<Detail::RotateByMotion>(duration, DefaultEase(), TweenKey(Require(transform)), transform, euler, space));
}

Tween Tweens::RotateAdditive(Transform* transform, const Vector3& euler, float duration) {
    return Handle(
        Make<Detail::AdditiveRotateMotion>(duration, DefaultEase(), TweenKey(Require(transform)), transform, euler));
}

Tween Tweens::Scale(Transform* transform, const Vector3& to, float duration) {
    const Ref<Transform> node(Require(transform));
    return Handle(Value<Vector3>(
        transform, [node] { return node->localScale(); }, [node](const Vector3& v) { node->SetLocalScale(v); }, to,
        duration));
}

Tween Tweens::Scale(Transform* transform, float to, float duration) {
    // All three axes end at the same size, so a node scaled (1, 2, 1) loses its proportions: with
    // to at 3 it ends at (3, 3, 3).
    return Scale(transform, Vector3(to, to, to), duration);
}

Tween Tweens::ScaleY(Transform* transform, float to, float duration) {
    const Ref<Transform> node(Require(transform));
    return Handle(Value<float>(
        transform, [node] { return node->localScale().y; },
        [node](const float& y) {
            // The scale is read again at each write so that x and z keep what other code or tweens
            // gave them meanwhile. A vector captured at the start would put the old values back.
            Vector3 scale = node->localScale();
            scale.y = y;
            node->SetLocalScale(scale);
        },
        to, duration));
}

Tween Tweens::PunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato, float elasticity) {
    const Ref<Transform> node(Require(transform));
    // Linear is named outright, so SetDefaultEase has no effect on punches; the shakes below do
    // the same.
    return Handle(Make<Detail::PunchMotion>(
        duration, Ease::Linear, TweenKey(transform), TweenKey(transform), [node] { return node->localPosition(); },
        [node](const Vector3& v) { node->SetLocalPosition(v); }, punch, vibrato, elasticity));
}

Tween Tweens::PunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato, float elasticity) {
    const Ref<Transform> node(Require(transform));
    return Handle(Make<Detail::PunchMotion>(
        duration, Ease::Linear, TweenKey(transform), TweenKey(transform), [node] { return node->localScale(); },
        [node](const Vector3& v) { node->SetLocalScale(v); }, punch, vibrato, elasticity));
}

Tween Tweens::ShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato,
                            const ShakeOptions& options) {
    const Ref<Transform> node(Require(transform));
    // The values are matched by position, so their order must follow the members of ShakeShape.
    // The last three are all bools, and swapping two of them would still compile.
    const Detail::ShakeShape shape{duration,        strength,         vibrato,        options.randomness,
                                   options.fadeOut, options.snapping, options.ignoreZ};
    return Handle(Make<Detail::ShakeMotion>(
        duration, Ease::Linear, TweenKey(transform), TweenKey(transform), [node] { return node->localPosition(); },
        [node](const Vector3& v) { node->SetLocalPosition(v); }, shape));
}

Tween Tweens::MaterialColor(const std::shared_ptr<Material>& material, std::string property, const Color& to,
                            float duration) {
    return Handle(MaterialTween(material, std::move(property), to, false, duration));
}

Tween Tweens::MaterialFade(const std::shared_ptr<Material>& material, std::string property, float alpha,
                           float duration) {
    // The alpha-only flag makes the three zeros mere filler: the material's own red, green and
    // blue are kept, and it does not darken towards black.
    return Handle(MaterialTween(material, std::move(property), Color(0.0F, 0.0F, 0.0F, alpha), true, duration));
}

Tween Tweens::Property(IPropertyTarget* target, std::string property, float to, float duration) {
    if (target == nullptr) {
        throw Runtime::ArgumentNullError("target");
    }
    // Asking now makes a wrong name fail at the call that contains it and not in a later frame.
    // The result is only tested, not kept, because the start value is read when the tween begins.
    // The test has to come before property is moved into the motion.
    if (!target->GetFloatProperty(property)) {
        throw Runtime::ArgumentError("The target has no float property '" + property + "'.", "property");
    }
    return Handle(
        Make<Detail::PropertyMotion>(duration, DefaultEase(), TweenKey(target), target, std::move(property), to));
}

Tween Tweens::PropertyColor(IPropertyTarget* target, std::string property, const Color& to, float duration) {
    if (target == nullptr) {
        throw Runtime::ArgumentNullError("target");
    }
    if (!target->GetColorProperty(property)) {
        throw Runtime::ArgumentError("The target has no colour property '" + property + "'.", "property");
    }
    // Floats and colours share one motion type; the type of the end value selects the form.
    return Handle(
        Make<Detail::PropertyMotion>(duration, DefaultEase(), TweenKey(target), target, std::move(property), to));
}

Tween Tweens::Fade(IPropertyTarget* target, float alpha, float duration) {
    // The checks are left to Property, so a component without an alpha is reported under the
    // parameter name "property", which the caller of Fade never passed.
    return Property(target, std::string(IPropertyTarget::kAlpha), alpha, duration);
}

Tween Tweens::ColorTo(IPropertyTarget* target, const Color& to, float duration) {
    return PropertyColor(target, std::string(IPropertyTarget::kColor), to, duration);
}

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    // Both keys are empty, so Kill and IsTweening cannot find this tween by an object until SetId
    // or SetTarget names one.
    return Handle(Make<Detail::ValueMotion<float>>(duration, DefaultEase(), TweenKey(), TweenKey(), std::move(get),
                                                   std::move(set), to));
}

Tween Tweens::To(std::function<int()> get, std::function<void(int)> set, int to, float duration) {
    return Handle(Make<Detail::ValueMotion<int>>(duration, DefaultEase(), TweenKey(), TweenKey(), std::move(get),
                                                 std::move(set), to));
}

Tween Tweens::To(std::function<Vector3()> get, std::function<void(const Vector3&)> set, const Vector3& to,
                 float duration) {
    return Handle(Make<Detail::ValueMotion<Vector3>>(duration, DefaultEase(), TweenKey(), TweenKey(), std::move(get),
                                                     std::move(set), to));
}

Tween Tweens::To(std::function<Color()> get, std::function<void(const Color&)> set, const Color& to, float duration) {
    return Handle(Make<Detail::ValueMotion<Color>>(duration, DefaultEase(), TweenKey(), TweenKey(), std::move(get),
                                                   std::move(set), to));
}

Tween Tweens::Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
    if (!onValue) {
        throw Runtime::ArgumentNullError("onValue");
    }
    // The getter answers with the captured start, so nothing outside is read. From 2 to 5 in 3
    // seconds with a linear ease, onValue gets 3 after one second.
    return To([from] { return from; }, std::move(onValue), to, duration);
}

Tween Tweens::Shake(std::function<Vector3()> get, std::function<void(const Vector3&)> set, float duration,
                    const Vector3& strength, int vibrato, const ShakeOptions& options) {
    const Detail::ShakeShape shape{duration,        strength,         vibrato,        options.randomness,
                                   options.fadeOut, options.snapping, options.ignoreZ};
    return Handle(Make<Detail::ShakeMotion>(duration, Ease::Linear, TweenKey(), TweenKey(), std::move(get),
                                            std::move(set), shape));
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool unscaledTime) {
    if (!callback) {
        throw Runtime::ArgumentNullError("callback");
    }
    // The wait is the duration of a tween that moves nothing, not its delay. A negative wait is
    // therefore reported as "duration", and SetDelay(1) on a call due in 2 seconds makes it 3.
    // Completing the handle runs the callback early, while a plain Kill drops it.
    TweenNode& node = Make<Detail::EmptyMotion>(delay, Ease::Linear, TweenKey());
    node.onComplete = std::move(callback);
    node.unscaledTime = unscaledTime;
    return Handle(node);
}

Sequence Tweens::CreateSequence() {
    // The flag marks the node as a sequence. It gets no duration, ease, target or motion here,
    // which is why Make is not used.
    TweenNode& node = TweenManager::Current().Create(true);
    return {&node, node.generation};
}

int Tweens::Kill(const TweenKey& key, bool complete) {
    // TryCurrent lets teardown code kill its tweens even after the loop has ended: it gets 0 back
    // and no exception.
    TweenManager* manager = TweenManager::TryCurrent();
    return manager != nullptr ? manager->KillMatching(key, complete) : 0;
}

bool Tweens::IsTweening(const TweenKey& key) {
    const TweenManager* manager = TweenManager::TryCurrent();
    return manager != nullptr && manager->IsTweening(key);
}

int Tweens::ActiveCount() {
    const TweenManager* manager = TweenManager::TryCurrent();
    return manager != nullptr ? manager->activeCount() : 0;
}

Ease Tweens::defaultEase() noexcept {
    return DefaultEase();
}

void Tweens::SetDefaultEase(Ease ease) noexcept {
    // Reaches only motions made from now on, since Make has already copied the earlier ease into
    // the nodes of existing ones.
    DefaultEase() = ease;
}

} // namespace Engine
