#pragma once
// LayoutGroup: the base of the components that place their element's children (HorizontalLayoutGroup,
// VerticalLayoutGroup, GridLayoutGroup). The children laid out are those active in the hierarchy with a
// RectTransform that do not ignore layout, in child order. padding is kept free inside the element's edges;
// childAlignment places the children's block in the space left over. As a layout element a group states the size
// its children need (minimum, preferred, flexible), so groups nest and a ContentSizeFitter can size the element
// to them.
//
// Results: the layout runs at the frame's UI pass when anything it reads has changed (LayoutRebuilder.h); a
// caller that needs the result at once forces it with LayoutRebuilder::ForceRebuildLayoutImmediate.
//
// Content fields: "padding" (left, right, top, bottom), "childAlignment".
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/StoredField.h"
#include "engine/text/TextSettings.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <vector>

namespace Engine {

class RectTransform;

// Space kept free inside the edges of an element, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const noexcept { return left + right; }
    int vertical() const noexcept { return top + bottom; }
    bool operator==(const RectOffset& other) const noexcept = default;

    BRINDLE_FIELDS(RectOffset, BRINDLE_FIELD(left), BRINDLE_FIELD(right), BRINDLE_FIELD(top), BRINDLE_FIELD(bottom))
};
BRINDLE_TYPE(RectOffset, "Engine", "RectOffset", ValueType);

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    const RectOffset& padding() const noexcept { return padding_; }
    void SetPadding(const RectOffset& value) noexcept { Change(padding_, value); }
    TextAnchor childAlignment() const noexcept { return childAlignment_; }
    void SetChildAlignment(TextAnchor value) noexcept { Change(childAlignment_, value); }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    bool isLayoutGroup() const override { return true; }

    // Grows with every change of a setting, so that the layout can tell it changed; the change is also reported to
    // the element's tree (Transform::MarkTreeChanged).
    std::uint32_t version() const noexcept { return version_; }

protected:
    LayoutGroup() = default;

    template <class T> void Change(T& field, const T& value) noexcept {
        if (!(field == value)) {
            field = value;
            ++version_;
            transform()->MarkTreeChanged();
        }
    }

    RectTransform* ownRect() const;
    const std::vector<RectTransform*>& rectChildren() const noexcept { return rectChildren_; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float totalMinSize(int axis) const noexcept { return totalMin_[axis]; }
    float totalPreferredSize(int axis) const noexcept { return totalPreferred_[axis]; }
    float totalFlexibleSize(int axis) const noexcept { return totalFlexible_[axis]; }
    // 0, 0.5 or 1 of the free space along the axis, from childAlignment (vertical: 0 is the top).
    float AlignmentOnAxis(int axis) const;
    // Where a block of that size starts along the axis (from the left or the top), padding included.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child along the axis from the left or top edge, with a size, or keeping its size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;

private:
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0.0F, 0.0F};
    float totalPreferred_[2] = {0.0F, 0.0F};
    float totalFlexible_[2] = {0.0F, 0.0F};
    std::uint32_t version_ = 0;

    BRINDLE_FIELDS(LayoutGroup, BRINDLE_STORED_FIELD("padding", padding_),
                   BRINDLE_STORED_FIELD("childAlignment", childAlignment_))
};
BRINDLE_TYPE(LayoutGroup, "Engine.UI", "LayoutGroup", Abstract);

} // namespace Engine
