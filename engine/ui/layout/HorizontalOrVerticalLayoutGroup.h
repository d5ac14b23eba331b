#pragma once
// HorizontalOrVerticalLayoutGroup: the children in a row (HorizontalLayoutGroup) or a column
// (VerticalLayoutGroup), spacing apart.
//
// Along the row: with childControlWidth (resp. Height for a column) each child gets a size between its minimum and
// preferred size as far as the element's size allows, and the space left beyond the preferred sizes goes to the
// flexible children in proportion (childForceExpand counts every child as flexible by at least 1); without
// control a child keeps its size and only its place is set. When no child is flexible, childAlignment places the
// block in the free space. Across the row: with control a child spans the element's inner size, limited by its
// minimum and, unless it is flexible, its preferred size; without control it keeps its size; either way it sits
// by childAlignment.
//
// Content fields: LayoutGroup's, "spacing", "childForceExpandWidth", "childForceExpandHeight",
// "childControlWidth", "childControlHeight".
//
// Thread: the main thread only.

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const noexcept { return spacing_; }
    void SetSpacing(float value) noexcept { Change(spacing_, value); }
    bool childForceExpandWidth() const noexcept { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool value) noexcept { Change(childForceExpandWidth_, value); }
    bool childForceExpandHeight() const noexcept { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool value) noexcept { Change(childForceExpandHeight_, value); }
    bool childControlWidth() const noexcept { return childControlWidth_; }
    void SetChildControlWidth(bool value) noexcept { Change(childControlWidth_, value); }
    bool childControlHeight() const noexcept { return childControlHeight_; }
    void SetChildControlHeight(bool value) noexcept { Change(childControlHeight_, value); }

protected:
    HorizontalOrVerticalLayoutGroup() = default;

    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void ChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                    float& preferred, float& flexible) const;

    float spacing_ = 0.0F;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;

    BRINDLE_DERIVED_FIELDS(HorizontalOrVerticalLayoutGroup, LayoutGroup, BRINDLE_STORED_FIELD("spacing", spacing_),
                           BRINDLE_STORED_FIELD("childForceExpandWidth", childForceExpandWidth_),
                           BRINDLE_STORED_FIELD("childForceExpandHeight", childForceExpandHeight_),
                           BRINDLE_STORED_FIELD("childControlWidth", childControlWidth_),
                           BRINDLE_STORED_FIELD("childControlHeight", childControlHeight_))
};
BRINDLE_TYPE(HorizontalOrVerticalLayoutGroup, "Engine.UI", "HorizontalOrVerticalLayoutGroup", Bases<LayoutGroup>,
             Abstract);

} // namespace Engine
