#pragma once
// ScrollRect: a view (viewport, else its own element) over a larger content element that a drag scrolls.
//
// horizontal / vertical: the axes a drag moves; both off, the scroll view still receives its drag events (so do
// the other components on its object) but moves nothing. movementType: Unrestricted; Elastic (the default) lets the
// content be dragged past its ends with a growing resistance and springs it back over elasticity seconds; Clamped
// stops it at its ends. After a drag the content glides on with inertia, slowing by decelerationRate each second.
// All motion runs on unscaled time.
//
// normalizedPosition: per axis, where the view stands over the content, 0 at the left / bottom end and 1 at the
// right / top; values beyond 0 .. 1 place the view past the ends (an overscroll). Setting a normalized position
// from code moves the content at once and stops the inertia on that axis, so that a tween driving the position is
// not fought by a fling.
//
// onValueChanged: raised at most once per frame, in LateUpdate after the drag and the inertia have moved the
// content, with the normalized position, whenever the content's place or the sizes changed since the last raise.
// A listener may set the position (a cap of the overscroll); the event then comes again in the next frame.
//
// Content fields: "content", "viewport", "horizontal", "vertical", "movementType" ("Unrestricted", "Elastic",
// "Clamped"), "elasticity", "inertia", "decelerationRate".
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/events/EventHandlers.h"
#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

namespace Engine {

class RectTransform;

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
BRINDLE_ENUM(MovementType, "Engine.UI", "MovementType", Unrestricted, Elastic, Clamped);

class ScrollRect final : public Behaviour,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    BRINDLE_OBJECT(ScrollRect)

    ScrollRect() = default;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1F;
    bool inertia = true;
    float decelerationRate = 0.135F;
    UiEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition();
    void SetNormalizedPosition(const Vector2& value);
    float horizontalNormalizedPosition() { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    const Vector2& velocity() const noexcept { return velocity_; }
    void SetVelocity(const Vector2& value) noexcept { velocity_ = value; }
    void StopMovement() noexcept { velocity_ = Vector2::zero; }
    bool dragging() const noexcept { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    RectTransform* ViewRect() const;
    void UpdateBounds();
    float NormalizedPosition(int axis);
    void SetNormalizedPosition(float value, int axis);
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    bool LocalCursor(const PointerEventData& eventData, Vector2& local) const;
    void UpdatePrevious();

    Rect viewBounds_;
    Rect contentBounds_;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    bool hasPrevious_ = false;
    Vector2 previousPosition_;
    Rect previousViewBounds_;
    Rect previousContentBounds_;

    BRINDLE_FIELDS(ScrollRect, BRINDLE_FIELD(content), BRINDLE_FIELD(viewport), BRINDLE_FIELD(horizontal),
                   BRINDLE_FIELD(vertical), BRINDLE_FIELD(movementType), BRINDLE_FIELD(elasticity),
                   BRINDLE_FIELD(inertia), BRINDLE_FIELD(decelerationRate))
};
BRINDLE_TYPE(ScrollRect, "Engine.UI", "ScrollRect");

} // namespace Engine
